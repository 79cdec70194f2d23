#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace vantle {

class DesktopAppCatalog;

// The application whose window is active: its desktop file id (standing for
// a bundle identifier) and display name; either may be absent. When the
// window is one of this process's own, `isThisProcess` says so: callers name
// themselves one way, whatever the window's class resolves to.
struct ActiveApplicationInfo {
    std::optional<QString> name;
    std::optional<QString> id;
    bool isThisProcess = false;
    friend bool operator==(const ActiveApplicationInfo&, const ActiveApplicationInfo&) = default;
};

class ActiveApplication
{
public:
    virtual ~ActiveApplication() = default;
    [[nodiscard]] virtual ActiveApplicationInfo current() = 0;

    // The X11 one (when the display is xcb), else one that knows nothing.
    [[nodiscard]] static std::unique_ptr<ActiveApplication> system(std::shared_ptr<const DesktopAppCatalog> catalog);
    // What an X11 window of this WM_CLASS class stands for: the catalog's
    // entry, else the class itself as name and id; nothing for an empty class.
    [[nodiscard]] static ActiveApplicationInfo resolve(
        const QString& windowClass, const DesktopAppCatalog& catalog, const QString& locale = {});
};

// A fixed answer, for tests and scenes.
class FixedActiveApplication final : public ActiveApplication
{
public:
    explicit FixedActiveApplication(ActiveApplicationInfo info = {})
        : m_info(std::move(info))
    { }
    [[nodiscard]] ActiveApplicationInfo current() override { return m_info; }
    void set(ActiveApplicationInfo info) { m_info = std::move(info); }

private:
    ActiveApplicationInfo m_info;
};

// The class of the active X11 window: _NET_ACTIVE_WINDOW of the root window,
// then that window's WM_CLASS, read through X11Desktop over Qt's own xcb
// connection (main thread only, like every X11Desktop query).
class X11ActiveWindowClass
{
public:
    [[nodiscard]] bool isOpen() const;
    // The class part of WM_CLASS (its second string); empty when unknown.
    [[nodiscard]] QString current();
};

} // namespace vantle
