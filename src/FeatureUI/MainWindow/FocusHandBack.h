#pragma once

class QQuickItem;

namespace vantle {

// The keys come back to the page. Whenever the keyboard focus is left
// nowhere (a sheet, dialog, menu or the palette closed, a focused field went
// with its page, the menu bar kept it after its menu closed) it returns to
// the page's content that last had it (or the page's own focus item): the
// page's loader, `home`, keeps that chain. A popup that is open keeps it, and
// so does any control of the window.
namespace FocusHandBack {

// Whether the window's focus item `focused` holds no keys: none, hidden, the
// empty `home` or a container of it (the window, the view, the shell), a
// loader whose content went, or an item outside both `view` and the popups'
// `overlay`.
[[nodiscard]] bool isStray(const QQuickItem* focused, const QQuickItem* home, const QQuickItem* view, const QQuickItem* overlay);

} // namespace FocusHandBack

} // namespace vantle
