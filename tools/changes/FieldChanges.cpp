/*
 * Lists the single faults that can be put into a JSON document and carries one of them out.
 * ChangesOf walks the document with a growing path and notes, for each value it meets, the changes
 * that fit its kind. Apply follows such a path again and replaces or removes the value at its end.
 * The two sides have to agree: what ChangesFor offers for a kind, Changed must be able to build.
 */
#include "tools/changes/FieldChanges.h"

#include <utility>

namespace mutate {

using core::Json;

namespace {

// Beyond every integer type the game reads, and a text too long for any field of the screen.
constexpr const char* kHugeNumber = "184467440737095516160000000000";
constexpr std::size_t kHugeText = 100'000;
// The number of copies of its first item that a huge array is made of.
constexpr std::size_t kHugeArray = 2'000;

const char* NameOf(Change change) {
  switch (change) {
    case Change::Remove: return "removed";
    case Change::Null: return "null";
    case Change::Mistype: return "mistyped";
    case Change::Empty: return "emptied";
    case Change::Zero: return "zero";
    case Change::Huge: return "huge";
    case Change::Negative: return "negative";
  }
  return "?";
}

// Each kind gets removal, null and a wrong type, and then what makes sense for it: a number has
// six changes in all, a bool three. An empty array is not offered Huge, because Changed copies its
// first item and needs one.
std::vector<Change> ChangesFor(const Json& value) {
  std::vector<Change> changes{Change::Remove, Change::Null, Change::Mistype};
  switch (value.GetKind()) {
    case Json::Kind::Number:
      changes.insert(changes.end(), {Change::Zero, Change::Huge, Change::Negative});
      break;
    case Json::Kind::String:
      changes.insert(changes.end(), {Change::Empty, Change::Zero, Change::Huge});
      break;
    case Json::Kind::Array:
      changes.push_back(Change::Empty);
      // A long list of the items it has.
      if (value.Size() > 0) changes.push_back(Change::Huge);
      break;
    case Json::Kind::Object: changes.push_back(Change::Empty); break;
    case Json::Kind::Null:
    case Json::Kind::Bool: break;
  }
  return changes;
}

// `where` is one path shared by the whole walk: each step is pushed before its child and popped
// after it, and each FieldChange keeps a copy. For {"a":{"b":1}} this gives four changes for /a
// and then six for /a/b. The document itself gets none, as only `visit` records any.
void Walk(const Json& value, std::vector<Step>& where, std::vector<FieldChange>& out) {
  const auto visit = [&](Step step, const Json& child) {
    where.push_back(std::move(step));
    for (const Change change : ChangesFor(child)) out.push_back({where, change});
    Walk(child, where, out);
    where.pop_back();
  };
  if (value.IsObject()) {
    for (const core::JsonMember& member : value.Members()) visit(member.name, member.value);
  } else if (value.IsArray() && value.Size() > 0) {
    // The type is spelled out so that the Step holds an index.
    visit(std::size_t{0}, value.Items().front());
  }
}

// The wrong type stays close to the value where it can: 5 becomes the text "5" and true the text
// "true". Arrays and objects turn into an empty one of the other kind.
Json Mistyped(const Json& value) {
  switch (value.GetKind()) {
    case Json::Kind::Number: return Json(value.Dump());
    case Json::Kind::String: return Json(7);
    case Json::Kind::Bool: return Json(value.AsBool() ? "true" : "false");
    case Json::Kind::Array: return Json::Object();
    case Json::Kind::Object: return Json::Array();
    case Json::Kind::Null: return Json(false);
  }
  return {};
}

Json Changed(const Json& value, Change change) {
  switch (change) {
    case Change::Null: return Json(nullptr);
    case Change::Mistype: return Mistyped(value);
    case Change::Empty:
      return value.IsArray() ? Json::Array() : value.IsObject() ? Json::Object() : Json(std::string());
    // A text that carries a number stays a text, so it becomes "0" and not 0.
    case Change::Zero: return value.IsString() ? Json("0") : Json(0);
    case Change::Huge:
      if (value.IsString()) return Json(std::string(kHugeText, 'W'));
      if (value.IsArray()) {
        Json items = Json::Array();
        for (std::size_t i = 0; i < kHugeArray; ++i) items.Add(value.Items().front());
        return items;
      }
      // Parsed from text, since no built-in integer could hold the value.
      return Json::Parse(kHugeNumber);
    case Change::Negative: {
      const std::string digits = value.Dump();
      // Turns the sign round on the written number: 5 becomes -5 and -5 becomes 5. Zero becomes
      // -1, because -0 would be no real change.
      return Json::Parse(digits.starts_with('-') ? digits.substr(1) : digits == "0" ? "-1" : "-" + digits);
    }
    // Apply removes the value itself, since that needs the container; here the value is returned
    // as it was.
    case Change::Remove: break;
  }
  return value;
}

}  // namespace

std::string FieldChange::Describe() const {
  std::string text;
  for (const Step& step : where) {
    text += '/';
    // An index is written as its number, as in "/list/0/id null".
    text += std::holds_alternative<std::string>(step) ? std::get<std::string>(step)
                                                      : std::to_string(std::get<std::size_t>(step));
  }
  return text + ' ' + NameOf(change);
}

std::vector<FieldChange> ChangesOf(const Json& document) {
  std::vector<FieldChange> changes;
  std::vector<Step> where;
  Walk(document, where, changes);
  return changes;
}

bool Apply(Json& document, const FieldChange& change) {
  // An empty path means the document itself, which has no container to change it in.
  if (change.where.empty()) return false;
  Json* parent = &document;
  // Stops one step short of the end, because removing needs the container and not the value. Each
  // return of false on the way down comes before anything has been altered.
  for (std::size_t i = 0; i + 1 < change.where.size(); ++i) {
    const Step& step = change.where[i];
    if (const auto* name = std::get_if<std::string>(&step)) {
      parent = parent->Find(*name);
    } else {
      const std::size_t index = std::get<std::size_t>(step);
      parent = parent->IsArray() && index < parent->Size() ? &parent->Items()[index] : nullptr;
    }
    if (!parent) return false;
  }
  const Step& last = change.where.back();
  if (const auto* name = std::get_if<std::string>(&last)) {
    Json* member = parent->Find(*name);
    if (!member) return false;
    if (change.change == Change::Remove) return parent->Remove(*name);
    *member = Changed(*member, change.change);
    return true;
  }
  const std::size_t index = std::get<std::size_t>(last);
  if (!parent->IsArray() || index >= parent->Size()) return false;
  auto& items = parent->Items();
  if (change.change == Change::Remove) {
    // The items behind it move down by one, so a further change to the same document may find
    // another item at its index.
    items.erase(items.begin() + static_cast<long>(index));
  } else {
    items[index] = Changed(items[index], change.change);
  }
  return true;
}

}  // namespace mutate
