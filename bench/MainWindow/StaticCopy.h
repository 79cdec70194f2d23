#pragma once

#include <QByteArray>

class QQuickItem;

namespace vantle::bench {

// A QML document drawing what the item shows now, as plainly as QML can:
// every visible rectangle, text and image as a Rectangle, Text or Image at
// its place in the scene, and each drawing item of our own (symbols,
// shadows, glows, faded artwork) as the same type with its values. Nothing
// is laid out, bound, hidden or interactive: the floor of a first frame
// showing the same content.
QByteArray staticCopy(const QQuickItem* root);

// Every object the item holds (its QObject children and child items, deep,
// attached objects included), counted by type, most first: what the first
// frame made, beside what it draws.
QByteArray objectCensus(const QQuickItem* root);

} // namespace vantle::bench
