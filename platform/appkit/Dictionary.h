// Dictionary: objects under text keys, for notification and timer user info
// (Foundation's mutable dictionary). Values are retained while stored.
//
// Typed getters give null when the key is absent or holds another kind of
// object. Not locked: fill it on one thread, then only read it once it is
// shared with another.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "Object.h"

namespace appkit {

class Number;
class String;

class APPKIT_API Dictionary final : public Object {
 public:
  using Entry = std::pair<std::string, Ref<Object>>;

  static Ref<Dictionary> create();
  // For example create({{"viewIndex", Number::withUnsignedInt(3)}}).
  static Ref<Dictionary> create(std::initializer_list<Entry> entries);

  // Stores or replaces the value; a null value removes the key.
  void set(std::string key, Ref<Object> value);
  bool remove(std::string_view key);

  Object* object(std::string_view key) const;
  Number* number(std::string_view key) const;
  String* string(std::string_view key) const;
  std::size_t count() const noexcept { return m_entries.size(); }

 private:
  Dictionary() = default;
  ~Dictionary() override;

  std::map<std::string, Ref<Object>, std::less<>> m_entries;
};

}  // namespace appkit
