#pragma once

#include <memory>
#include <utility>

namespace riposte::runtime {

// A read-only view of a CancellationSource, copied by value; all copies share the source's
// state. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    // True once the source has been cancelled.
    bool IsCancelled() const { return m_Cancelled && *m_Cancelled; }
    // False for a default token, which no source can cancel.
    bool CanBeCancelled() const { return m_Cancelled != nullptr; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> cancelled)
        : m_Cancelled(std::move(cancelled)) {}

    std::shared_ptr<const bool> m_Cancelled;
};

// Hands out tokens and cancels them all at once. Copies share one state; cancelling is final.
class CancellationSource {
public:
    CancellationSource() : m_Cancelled(std::make_shared<bool>(false)) {}

    CancellationToken Token() const { return CancellationToken(m_Cancelled); }
    void Cancel() { *m_Cancelled = true; }
    bool IsCancelled() const { return *m_Cancelled; }

private:
    std::shared_ptr<bool> m_Cancelled;
};

}  // namespace riposte::runtime
