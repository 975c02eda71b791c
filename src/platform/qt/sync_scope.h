#pragma once
// Marks the time the views are being brought in line with the models: what
// Qt reports then (focus, activation, closing) comes from us, not the user.

namespace qtui {

class SyncScope {
public:
    SyncScope() { ++depth_; }
    ~SyncScope() { --depth_; }
    SyncScope(const SyncScope&) = delete;
    SyncScope& operator=(const SyncScope&) = delete;
    static bool active() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

}  // namespace qtui
