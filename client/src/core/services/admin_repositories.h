// SPDX-License-Identifier: MIT
#pragma once

// The administrator features' repositories. This client runs none of those features, so the
// repositories carry no operations; the administrator mode only finds them registered.
namespace admin {

class MissionRepository {
public:
    virtual ~MissionRepository() = default;
};
class MissionRepositoryImpl : public MissionRepository {};

class ChatRepository {
public:
    virtual ~ChatRepository() = default;
};
class ChatRepositoryImpl : public ChatRepository {};

class UsersRepository {
public:
    virtual ~UsersRepository() = default;
};
class UsersRepositoryImpl : public UsersRepository {};

class ReportedMissionRepository {
public:
    virtual ~ReportedMissionRepository() = default;
};
class ReportedMissionRepositoryimpl : public ReportedMissionRepository {};

class ManagementCoinsRepository {
public:
    virtual ~ManagementCoinsRepository() = default;
};
class ManagementCoinsRepositoryimpl : public ManagementCoinsRepository {};

class OtherpinRepository {
public:
    virtual ~OtherpinRepository() = default;
};
class OtherpinRepositoryimpl : public OtherpinRepository {};

class NotificationConfigRepository {
public:
    virtual ~NotificationConfigRepository() = default;
};
class NotificationConfigRepositoryimp : public NotificationConfigRepository {};

} // namespace admin
