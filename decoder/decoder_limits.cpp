// SPDX-License-Identifier: MIT
#include "decoder_limits.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#endif

namespace DecoderLimits {

#ifdef _WIN32

// Windows has no resource limits of a process: the decoder puts itself in a job object that
// caps its memory and its CPU time (a job inside the client's job, if it runs in one). The
// system ends the process when it passes either.
namespace {
HANDLE decoderJob = nullptr;
}

bool limitMemory()
{
    decoderJob = CreateJobObjectW(nullptr, nullptr);
    if (!decoderJob)
        return false;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY | JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE
        | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    limits.ProcessMemoryLimit = SIZE_T(memoryBytes);
    return SetInformationJobObject(decoderJob, JobObjectExtendedLimitInformation, &limits, sizeof limits)
        && AssignProcessToJobObject(decoderJob, GetCurrentProcess());
}

void limitCpuFor(int seconds)
{
    if (!decoderJob)
        return;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    if (!QueryInformationJobObject(decoderJob, JobObjectExtendedLimitInformation, &limits, sizeof limits, nullptr))
        return;
    // The time the process has used so far, plus this picture's share (in 100 ns units).
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ticks = [](const FILETIME &t) { return (LONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    limits.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_TIME;
    limits.BasicLimitInformation.PerProcessUserTimeLimit.QuadPart
        = ticks(user) + ticks(kernel) + LONGLONG(seconds) * 10'000'000;
    SetInformationJobObject(decoderJob, JobObjectExtendedLimitInformation, &limits, sizeof limits);
}

#else

bool limitMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer maps terabytes of shadow memory up front: under any address or data
    // limit nothing would decode. The sanitizer's build checks the code, not the limits.
    return true;
#else
    // The data limit counts the heap and every private writable mapping (Linux 4.7 and later):
    // what a decoder allocates, however it allocates it. Lowered for good, soft and hard.
    const rlimit data{rlim_t(memoryBytes), rlim_t(memoryBytes)};
    const rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
    return setrlimit(RLIMIT_DATA, &data) == 0;
#endif
}

void limitCpuFor(int seconds)
{
    // The soft limit is counted from the process's start, so it is moved on for each picture;
    // past it the system sends SIGXCPU, which ends the process.
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const rlim_t spent = rlim_t(used.ru_utime.tv_sec + used.ru_stime.tv_sec) + 1;
    rlimit cpu{};
    getrlimit(RLIMIT_CPU, &cpu);
    rlim_t wanted = spent + rlim_t(seconds);
    if (cpu.rlim_max != RLIM_INFINITY && wanted > cpu.rlim_max)
        wanted = cpu.rlim_max;
    cpu.rlim_cur = wanted;
    setrlimit(RLIMIT_CPU, &cpu);
}

#endif

} // namespace DecoderLimits
