// SPDX-License-Identifier: MIT
#include "record_errors.h"

// Composes the message texts of the record failures. Each constructor builds the text for the base
// class first, while its string arguments are still intact, and only then moves them into its
// members.
MissingFieldError::MissingFieldError(std::string record, std::string field)
    : RecordError(record + ": required field '" + field + "' is missing"), m_record(std::move(record)),
      m_field(std::move(field))
{
}

NestedFieldError::NestedFieldError(std::string record, std::string field, const std::string &inner)
    : RecordError(record + ": nested field '" + field + "' failed: " + inner), m_record(std::move(record)),
      m_field(std::move(field))
{
}

DecodeError::DecodeError(std::string type, const std::string &inner)
    : RecordError("Deserializing to '" + type + "' failed: " + inner), m_type(std::move(type))
{
}
