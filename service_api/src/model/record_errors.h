// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

// Failures of records, value types and their JSON forms. None of these texts is
// meant for a user: callers turn them into their own failures.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// build() found a required plain field empty.
class MissingFieldError : public RecordError {
public:
    MissingFieldError(std::string record, std::string field);
    const std::string &record() const { return m_record; }
    const std::string &field() const { return m_field; }

private:
    std::string m_record;
    std::string m_field;
};

// build() of a nested record failed; carries the nested failure's text.
class NestedFieldError : public RecordError {
public:
    NestedFieldError(std::string record, std::string field, const std::string &inner);
    const std::string &record() const { return m_record; }
    const std::string &field() const { return m_field; }

private:
    std::string m_record;
    std::string m_field;
};

// Reading JSON under a declared type failed (wrong JSON kind, missing field,
// failing nested record); names the declared type and carries the cause.
class DecodeError : public RecordError {
public:
    DecodeError(std::string type, const std::string &inner);
    const std::string &type() const { return m_type; }

private:
    std::string m_type;
};

// A text that is no decimal, date or date-time. Travels unwrapped through decoding.
class FormatError : public RecordError {
public:
    using RecordError::RecordError;
};

// A value that cannot be written (a local date-time).
class EncodeError : public RecordError {
public:
    using RecordError::RecordError;
};
