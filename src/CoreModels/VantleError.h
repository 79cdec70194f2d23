#pragma once

#include <QString>

#include <exception>
#include <string>

namespace vantle {

// The base of every failure the application throws. `errorDescription()` is
// the sentence a user may be shown (error toasts, inline messages); `what()`
// gives the same text, or a more detailed one where a subclass has it, for logs.
class VantleError : public std::exception
{
public:
    VantleError() = default;
    VantleError(const VantleError&) = default;
    VantleError& operator=(const VantleError&) = default;
    ~VantleError() override = default;

    // The user-facing text; never empty unless the thrower chose an empty message.
    [[nodiscard]] virtual QString errorDescription() const = 0;

    // UTF-8 of detailedDescription(), computed on first use.
    [[nodiscard]] const char* what() const noexcept override;

protected:
    // What logs show; defaults to the user-facing text.
    [[nodiscard]] virtual QString detailedDescription() const { return errorDescription(); }

private:
    mutable std::string m_what;
};

} // namespace vantle
