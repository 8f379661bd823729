// The JSON value model: builders, accessors and equality.

#include <QTest>

#include "jsontestsupport.h"

using namespace ferolan::json;
using namespace ferolan::json::testing;

// Tests for values built in code: Set, Append, Find, the As accessors, literal and operator==.
class JsonValueTest : public QObject {
    Q_OBJECT
  private slots:
    void set_replaces_a_member_in_its_place_and_appends_a_new_one();
    void set_and_append_turn_other_values_into_containers();
    void accessors_answer_empty_for_values_of_another_type();
    void built_numbers_name_the_text_the_writer_writes();
    void equality_compares_content_and_number_kind_not_number_text_data();
    void equality_compares_content_and_number_kind_not_number_text();
};

void JsonValueTest::set_replaces_a_member_in_its_place_and_appends_a_new_one() {
    Value object = Value::Object();
    object.Set("mode", Value::String("Step-Down"));
    object.Set("uout", Value::Number(5));
    // Set on an existing key replaces the value where it stands and returns a reference to the
    // stored value, so its address is that of the first member's value.
    Value& replaced = object.Set("mode", Value::String("Step-Up"));
    QCOMPARE(&replaced, &object.members()[0].value);
    object.Set("locked", Value::Boolean(true));

    QCOMPARE(object.members().size(), std::size_t(3));
    QCOMPARE(object.members()[0].key, std::string("mode"));
    QCOMPARE(object.members()[1].key, std::string("uout"));
    QCOMPARE(object.members()[2].key, std::string("locked"));
    QCOMPARE(object.Find("mode")->AsString(), std::string("Step-Up"));
    QCOMPARE(object.Find("uout")->AsNumber(), 5.0);
    QVERIFY(object.Find("locked")->AsBoolean());
    // Find matches keys exactly: a key in another case, or an empty key that isn't present, gives
    // nullptr.
    QVERIFY(object.Find("Mode") == nullptr);
    QVERIFY(object.Find("") == nullptr);
}

void JsonValueTest::set_and_append_turn_other_values_into_containers() {
    // The default Value is turned into an object by Set. Append then turns that object into an
    // array and drops the member "a", so the result is [2].
    Value value;
    value.Set("a", Value::Integer(1));
    QCOMPARE(value, Json(R"({"a": 1})"));
    value.Append(Value::Integer(2));
    QCOMPARE(value, Json("[2]"));
    value = Value::String("text");
    value.Set("b", Value::Null());
    QCOMPARE(value, Json(R"({"b": null})"));
    // Append and Set return the element they store, so the chain nests an array inside the array,
    // an object inside that, and then the member c.
    value.Append(Value::Array()).Append(Value::Object()).Set("c", Value::Boolean(false));
    QCOMPARE(value, Json(R"([[{"c": false}]])"));
}

// Each accessor of the wrong type returns an empty or zero answer: an empty string or list, false,
// 0.0, or nullptr.
void JsonValueTest::accessors_answer_empty_for_values_of_another_type() {
    const Value number = Json("5.250");
    QVERIFY(number.AsString().empty());  // not the number's text
    QVERIFY(number.items().empty());
    QVERIFY(number.members().empty());
    QVERIFY(!number.AsBoolean());
    QVERIFY(number.Find("a") == nullptr);

    const Value text = Json(R"("5")");
    QCOMPARE(text.AsNumber(), 0.0);
    QVERIFY(text.literal().empty());  // not the string
    QVERIFY(!text.IsInteger());

    const Value array = Json(R"([{"a": 1}])");
    QVERIFY(array.members().empty());
    QVERIFY(array.Find("a") == nullptr);
    const Value object = Json(R"({"a": [1]})");
    QVERIFY(object.items().empty());
    QVERIFY(!Json("true").IsInteger());
}

void JsonValueTest::built_numbers_name_the_text_the_writer_writes() {
    QCOMPARE(Value::Integer(50).literal(), std::string("50"));
    // Number(50) gets the text "50.0", which reads back as a non-integer, while Integer(50) gets
    // "50". The kind, not the double, decides the text.
    QCOMPARE(Value::Number(50).literal(), std::string("50.0"));
    QCOMPARE(Value::Number(0.1).literal(), std::string("0.1"));
    QVERIFY(Value::Integer(-3).IsInteger());
    QVERIFY(!Value::Number(-3).IsInteger());
}

// Equality ignores a number's text, so 5.25 equals 5.250. It keeps integers apart from other
// numbers (50 and 50.0), and 0 apart from -0. NaN equals NaN, unlike a double comparison. Member
// order and item order both count.
void JsonValueTest::equality_compares_content_and_number_kind_not_number_text_data() {
    QTest::addColumn<Value>("a");
    QTest::addColumn<Value>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("5.25 and 5.250") << Json("5.25") << Json("5.250") << true;
    QTest::newRow("1E3 and 1000.0") << Json("1E3") << Json("1000.0") << true;
    QTest::newRow("read and built number") << Json("0.1") << Value::Number(0.1) << true;
    QTest::newRow("read and built integer") << Json("-7") << Value::Integer(-7) << true;
    QTest::newRow("50 and 50.0") << Json("50") << Json("50.0") << false;
    QTest::newRow("0 and -0") << Json("0") << Json("-0") << false;
    QTest::newRow("not a number equals itself")
        << Value::Number(std::nan("")) << Value::Number(std::nan("")) << true;
    QTest::newRow("1 and true") << Json("1") << Json("true") << false;
    QTest::newRow("null and empty string") << Json("null") << Json(R"("")") << false;
    QTest::newRow("empty array and empty object") << Json("[]") << Json("{}") << false;
    QTest::newRow("same members") << Json(R"({"a": [1, {"b": null}]})")
                                  << Json(R"({ "a" : [ 1 , { "b" : null } ] })") << true;
    QTest::newRow("members in another order")
        << Json(R"({"a": 1, "b": 2})") << Json(R"({"b": 2, "a": 1})") << false;
    QTest::newRow("one member more") << Json(R"({"a": 1})") << Json(R"({"a": 1, "b": 2})") << false;
    QTest::newRow("items in another order") << Json("[1, 2]") << Json("[2, 1]") << false;
    QTest::newRow("a difference deep inside")
        << Json(R"([[[{"a": "x"}]]])") << Json(R"([[[{"a": "y"}]]])") << false;
}

void JsonValueTest::equality_compares_content_and_number_kind_not_number_text() {
    QFETCH(Value, a);
    QFETCH(Value, b);
    QFETCH(bool, equal);
    // Both directions are checked, so the comparison must be symmetric.
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
}

QTEST_APPLESS_MAIN(JsonValueTest)
#include "tst_jsonvalue.moc"
