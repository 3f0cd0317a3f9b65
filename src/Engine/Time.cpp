#include "Engine/Time.h"

#include "Engine/Application.h"
#include "Engine/RunLocal.h"

#include <algorithm>

namespace Qavo::Time {
namespace {

struct FrameTime {
    double Origin = App().Outside().Time.ElapsedSeconds();
    double Now = 0;
    double Delta = 0;
    double RealNow = 0;
    double RealDelta = 0;
    std::uint64_t FrameCount = 0;
    float Scale = 1;
};

FrameTime& Current() {
    return RunLocal<FrameTime>();
}

} // namespace

double Now() {
    return Current().Now;
}

float Delta() {
    return static_cast<float>(Current().Delta);
}

double RealNow() {
    return Current().RealNow;
}

float RealDelta() {
    return static_cast<float>(Current().RealDelta);
}

std::uint64_t FrameCount() {
    return Current().FrameCount;
}

float Scale() {
    return Current().Scale;
}

void SetScale(float scale) {
    Current().Scale = std::max(scale, 0.0f);
}

void Advance() {
    FrameTime& time = Current();
    time.RealDelta = std::max(App().Outside().Time.ElapsedSeconds() - time.Origin - time.RealNow, 0.0);
    time.RealNow += time.RealDelta;
    time.Delta = std::min(time.RealDelta, MaxDelta) * time.Scale;
    time.Now += time.Delta;
    ++time.FrameCount;
}

} // namespace Qavo::Time
