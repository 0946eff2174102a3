// Copies a record into a record of another type, field by field of the same name, as when a reply's data
// becomes the model that a screen keeps. The list of fields that match is worked out once, when compiled.
//
//   struct Reply { std::string name; int level = 0; };        // both described with BOOST_DESCRIBE_STRUCT
//   struct Model { std::string name; int level = 0; bool seen = false; };
//   Model model = TransExp<Reply, Model>::Trans(reply);        // seen stays false
#pragma once

#include <concepts>
#include <string_view>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace app {

template <class TIn, class TOut>
class TransExp {
 public:
  static TOut Trans(const TIn& in) {
    TOut out{};
    boost::mp11::mp_for_each<Members<TOut>>([&](auto target) {
      boost::mp11::mp_for_each<Members<TIn>>([&](auto source) {
        using Source = std::remove_cvref_t<decltype(in.*source.pointer)>;
        using Target = std::remove_cvref_t<decltype(out.*target.pointer)>;
        if constexpr (std::assignable_from<Target&, const Source&>) {
          if (std::string_view(source.name) == target.name) out.*target.pointer = in.*source.pointer;
        }
      });
    });
    return out;
  }

 private:
  template <class T>
  using Members =
      boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
};

}  // namespace app
