/*
 * Checks two kinds of pooled argument bag: RefParams, which keeps its named values in the variable
 * pool under the bag's id, and net::ParamArray, which holds a short positional list. The RefParams
 * tests take a bag, set values and let the bag go, then ask the pool by the id noted earlier
 * whether anything is left. The pool component must exist before the first bag is used, so the
 * fixture creates it in its constructor.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "framework/Framework.h"
#include "net/ParamArray.h"
#include "services/RefParams.h"
#include "services/VariablePoolComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace services {
namespace {

using framework::Var;

class RefParamsTest : public framework::FrameworkTest {
 protected:
  RefParamsTest() { pool = &world.Create("Extension").Add<VariablePoolComponent>(); }

  VariablePoolComponent* pool = nullptr;
};

TEST_F(RefParamsTest, ABagsValuesLiveInThePoolUntilTheBagGoesBack) {
  auto bag = RefParams::Acquire();
  // Noted now because the bag is gone when the pool is asked about this id below.
  const int id = bag->Id;
  bag->Set("gold", 10);
  auto second = Var<int>::Create(20);
  // A weak pointer, so that the test itself does not keep the value alive and expiry shows that
  // the pool has let go of it.
  const std::weak_ptr<Var<int>> first = bag->Get<int>("gold");
  bag->Set("gold", second);  // replaces the first
  EXPECT_EQ(bag->Get<int>("gold"), second);
  EXPECT_TRUE(first.expired());

  const std::weak_ptr<Var<int>> held = second;
  // The test's own strong reference must go first, or held could not expire whatever the pool did.
  second.reset();
  bag.reset();  // back to the pool: its values go too
  EXPECT_FALSE(pool->HasRoot(id));
  EXPECT_TRUE(held.expired());

  // A bag from the pool draws a new id, so the old values cannot come back.
  auto next = RefParams::Acquire();
  EXPECT_GT(next->Id, id);
  EXPECT_EQ(next->Get<int>("gold"), nullptr);
}

TEST_F(RefParamsTest, GetAndTryGetTellAMissingKeyFromAnotherType) {
  auto bag = RefParams::Acquire();
  bag->Set("name", std::string("Ana"));
  const auto fallback = Var<int>::Create(5);
  EXPECT_EQ(bag->Get<int>("name", fallback), fallback);
  EXPECT_EQ(bag->Get<int>("missing", fallback), fallback);

  // Starts non-null on purpose: the null found afterwards proves that TryGet overwrote it. True
  // therefore means that the key exists, not that the pointer can be used.
  std::shared_ptr<Var<int>> number = Var<int>::Create(1);
  EXPECT_TRUE(bag->TryGet("name", number));  // there, but not a number
  EXPECT_EQ(number, nullptr);
  EXPECT_FALSE(bag->TryGet("missing", number));
  std::shared_ptr<Var<std::string>> name;
  ASSERT_TRUE(bag->TryGet("name", name));
  EXPECT_EQ(name->value, "Ana");
  EXPECT_TRUE(pool->HasVariable(bag->Id, "name"));
  EXPECT_FALSE(pool->HasVariable(bag->Id, "missing"));

  // A bag that never received a value can go back as well, and leaves no root behind.
  auto empty = RefParams::Acquire();
  const int emptyId = empty->Id;
  empty.reset();
  EXPECT_FALSE(pool->HasRoot(emptyId));
}

TEST_F(RefParamsTest, RequestArgumentsHoldOneToSevenValuesAndDropThemWhenReleased) {
  auto args = net::ParamArray::Acquire({std::string("login/device_login"), std::string("device")});
  EXPECT_EQ(args->Count(), 2u);
  EXPECT_EQ(std::any_cast<std::string>(args->Item(0)), "login/device_login");
  EXPECT_THROW(
      {
        try {
          // Two values sit at indices 0 and 1, so 2 is the first index past the end.
          args->Item(2);
        } catch (const std::out_of_range& error) {
          EXPECT_STREQ(error.what(), "ParamArray index must be between 0 and 2");
          // Thrown again so that the surrounding EXPECT_THROW still sees it after the text has
          // been checked.
          throw;
        }
      },
      std::out_of_range);
  EXPECT_THROW(net::ParamArray::Acquire({}), std::invalid_argument);
  // Eight values are one more than the most allowed; the empty list above is one fewer than the
  // least.
  EXPECT_THROW(net::ParamArray::Acquire(std::vector<std::any>(8, 1)), std::invalid_argument);

  args->Clear();  // as the pool does when it takes the bag back
  EXPECT_EQ(args->Count(), 0u);
}

}  // namespace
}  // namespace services
