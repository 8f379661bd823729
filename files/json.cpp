// The value model: constructors, accessors and the builders.

#include "files/json.h"

#include <cmath>
#include <utility>

#include "files/jsontext.h"

namespace ferolan::json {

namespace {

const std::string kNoText;
const std::vector<Value> kNoItems;
const std::vector<Member> kNoMembers;

bool SameNumber(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

Value Value::Boolean(bool value) {
    Value v;
    v.type_ = Type::Boolean;
    v.boolean_ = value;
    return v;
}

Value Value::Number(double value) {
    Value v;
    v.type_ = Type::Number;
    v.number_ = value;
    AppendNumber(v.text_, value, false);
    return v;
}

Value Value::Integer(std::int64_t value) {
    Value v;
    v.type_ = Type::Number;
    v.number_ = static_cast<double>(value);
    v.integer_ = true;
    AppendNumber(v.text_, v.number_, true);
    return v;
}

Value Value::String(std::string utf8) {
    Value v;
    v.type_ = Type::String;
    v.text_ = std::move(utf8);
    return v;
}

Value Value::Array() {
    Value v;
    v.type_ = Type::Array;
    return v;
}

Value Value::Object() {
    Value v;
    v.type_ = Type::Object;
    return v;
}

const std::string& Value::literal() const {
    return type_ == Type::Number ? text_ : kNoText;
}

const std::string& Value::AsString() const {
    return type_ == Type::String ? text_ : kNoText;
}

const std::vector<Value>& Value::items() const {
    return type_ == Type::Array ? items_ : kNoItems;
}

const std::vector<Member>& Value::members() const {
    return type_ == Type::Object ? members_ : kNoMembers;
}

const Value* Value::Find(std::string_view key) const {
    if (type_ != Type::Object) return nullptr;
    for (const Member& member : members_) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Value& Value::Set(std::string_view key, Value value) {
    if (type_ != Type::Object) *this = Object();
    for (Member& member : members_) {
        if (member.key == key) {
            member.value = std::move(value);
            return member.value;
        }
    }
    members_.push_back({std::string(key), std::move(value)});
    return members_.back().value;
}

Value& Value::Append(Value value) {
    if (type_ != Type::Array) *this = Array();
    items_.push_back(std::move(value));
    return items_.back();
}

bool operator==(const Value& a, const Value& b) {
    if (a.type_ != b.type_) return false;
    switch (a.type_) {
        case Type::Null:
            return true;
        case Type::Boolean:
            return a.boolean_ == b.boolean_;
        case Type::Number:
            return SameNumber(a.number_, b.number_) && a.integer_ == b.integer_;
        case Type::String:
            return a.text_ == b.text_;
        case Type::Array:
            return a.items_ == b.items_;
        case Type::Object:
            return a.members_ == b.members_;
    }
    return false;
}

}  // namespace ferolan::json
