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
    // The application that owns the clipboard, for content found there
    // rather than seen arriving: the program behind the selection owner's
    // window, by its WM_CLASS, else by a managed window made over the same X
    // connection or by the process its _NET_WM_PID names. Nothing when it
    // cannot be told (a client with no window of its own, such as xclip).
    [[nodiscard]] virtual ActiveApplicationInfo clipboardOwner() = 0;

    // The X11 one (when the display is xcb), else one that knows nothing.
    [[nodiscard]] static std::unique_ptr<ActiveApplication> system(std::shared_ptr<const DesktopAppCatalog> catalog);
    // What an X11 window of this WM_CLASS class stands for: the catalog's
    // entry, else the class itself as name and id; nothing for an empty class.
    [[nodiscard]] static ActiveApplicationInfo resolve(
        const QString& windowClass, const DesktopAppCatalog& catalog, const QString& locale = {});
};

// A fixed answer, for tests and scenes. Unless told otherwise, the
// application in front is also the one that owns the clipboard.
class FixedActiveApplication final : public ActiveApplication
{
public:
    explicit FixedActiveApplication(ActiveApplicationInfo info = {})
        : m_info(std::move(info))
    { }
    [[nodiscard]] ActiveApplicationInfo current() override { return m_info; }
    [[nodiscard]] ActiveApplicationInfo clipboardOwner() override { return m_owner.value_or(m_info); }
    void set(ActiveApplicationInfo info) { m_info = std::move(info); }
    void setClipboardOwner(ActiveApplicationInfo owner) { m_owner = std::move(owner); }

private:
    ActiveApplicationInfo m_info;
    std::optional<ActiveApplicationInfo> m_owner;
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
    // The class of the program that owns the CLIPBOARD selection (see
    // ActiveApplication::clipboardOwner); empty when unknown.
    [[nodiscard]] static QString clipboardOwner();
};

} // namespace vantle
