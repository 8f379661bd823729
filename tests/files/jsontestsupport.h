#pragma once

// What the JSON tests share: values and error kinds as table columns, and how QCOMPARE shows
// them when they differ.

#include <QByteArray>
#include <QMetaType>
#include <QTest>
#include <string_view>

#include "files/json.h"

Q_DECLARE_METATYPE(ferolan::json::Value)
Q_DECLARE_METATYPE(ferolan::json::ErrorKind)

namespace ferolan::json {

// Found by QCOMPARE through argument-dependent lookup: the value in compact text.
inline char* toString(const Value& value) {
    return qstrdup(Write(value, Layout::Compact).c_str());
}

inline char* toString(ErrorKind kind) {
    return qstrdup(QByteArray("ErrorKind ") + QByteArray::number(static_cast<int>(kind)));
}

}  // namespace ferolan::json

namespace ferolan::json::testing {

// Documents are table columns of bytes, so that they may hold any byte.
inline std::string_view View(const QByteArray& bytes) {
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

// The value of a document the test expects to be read; an error fails the test.
inline Value Read(std::string_view document) {
    ParseResult result = Parse(document);
    if (result.error) {
        QTest::qFail(ErrorMessage(*result.error).c_str(), __FILE__, __LINE__);
        return Value();
    }
    return std::move(*result.value);
}

// A value built from a document, for table rows.
inline Value Json(const char* document) {
    return Read(document);
}

}  // namespace ferolan::json::testing
