// SPDX-License-Identifier: MIT
#pragma once

#include "api_call.h"

class HttpClient;
class SerializerRegistry;

// What every endpoint group holds: the entry object's client and registry, nothing else.
class ApiGroup {
public:
    ApiGroup(HttpClient &client, const SerializerRegistry &serializers) : m_client(&client), m_serializers(&serializers)
    {
    }

    HttpClient &httpClient() const { return *m_client; }
    const SerializerRegistry &serializers() const { return *m_serializers; }

protected:
    ApiCall call(const char *method, const char *pathTemplate) const
    {
        return ApiCall(*m_client, *m_serializers, QByteArray(method), QString::fromLatin1(pathTemplate));
    }

private:
    HttpClient *m_client;
    const SerializerRegistry *m_serializers;
};
