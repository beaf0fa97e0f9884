// SPDX-License-Identifier: MIT
// Value types, wire JSON, the record runtime and the registry, on the small shared records.
#pragma once

#include "model/serializer_registry.h"
#include "wire_tape.h"

#include <QObject>

// Declares one test object whose slots are defined in two source files, and two short helpers that
// turn literal text into wire JSON and back. Qt Test finds the private slots through the
// meta-object and runs them in declared order, with a _data slot supplying the rows for the slot
// of the same name.
inline WireJson js(const char *text)
{
    // The length runs to the first NUL, so a text with a raw NUL byte would be cut there.
    return parseWireJson(std::string_view(text));
}

inline QByteArray dump(const WireJson &j)
{
    return dumpWireJson(j);
}

class TestRecordRuntime : public QObject {
    Q_OBJECT

private slots:
    void wireJson();
    void integers_data();
    void integers();
    void decimalParse_data();
    void decimalParse();
    void decimalValue();
    void decimalRounding_data();
    void decimalRounding();
    void decimalJson_data();
    void decimalJson();
    void date();
    void dateText_data();
    void dateText();
    void dateTimeText_data();
    void dateTimeText();
    void dateTimeValue();
    void recordJson_data();
    void recordJson();
    void decodeFailures_data();
    void decodeFailures();
    void formatErrorsPassThrough();
    void builderLifecycle();
    void nestedBuilders();
    void equalityAndHash();
    void textForm();
    void enumerations();
    void decodeFromText_data();
    void decodeFromText();
    void decodeFromTextSizeCap();
    void registry();
};
