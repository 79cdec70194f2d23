/*
 * Turns a live Qt Quick item tree into text, either as a flat QML document that draws the same
 * picture or as a table of object counts by class. For the copy, a recursive walk carries the
 * accumulated opacity down, picks a writer for each visible item by its class, and appends one
 * element at scene coordinates to a shared string. Helpers turn property values into QML literals,
 * where an empty result means the value can't be written. The count is a separate walk that
 * follows both object ownership and visual parenthood. Both only read the tree, which must stay
 * alive and unchanged during the call.
 */
#include "StaticCopy.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMetaProperty>
#include <QPointF>
#include <QQmlListReference>
#include <QQuickItem>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QSizeF>
#include <QUrl>
#include <QVector4D>

#include <algorithm>

namespace vantle::bench {

namespace {

QString quoted(const QString& text)
{
    // A JSON string is a valid JavaScript string literal.
    const QByteArray json = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    // The array is there because a JSON document holds an array or an object, not a bare string.
    // Cutting the first and last byte removes its brackets: ["a"] becomes "a", quotes and escapes
    // kept.
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QString number(qreal value)
{
    // Eight significant digits, with an exponent for large values: 2147483647 becomes
    // 2.1474836e+09, which is rounded down and so still fits an int property.
    return QString::number(value, 'g', 8);
}

QString colour(const QColor& color)
{
    // Alpha comes first, as QML reads it: black at half opacity is "#80000000".
    return quoted(color.name(QColor::HexArgb));
}

// A QML literal for the value, or an empty string for a kind this copy
// does not carry (objects, lists, fonts: fonts are written field by field).
QString literal(const QVariant& value)
{
    // An empty string value still yields two quote marks, so callers can tell it from the empty
    // result that means "leave this property out".
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return number(value.toDouble());
    case QMetaType::QString:
        return quoted(value.toString());
    case QMetaType::QUrl:
        return quoted(value.toUrl().toString());
    case QMetaType::QColor:
        return colour(value.value<QColor>());
    case QMetaType::QPointF:
        return QStringLiteral("Qt.point(%1, %2)").arg(number(value.toPointF().x()), number(value.toPointF().y()));
    case QMetaType::QRectF: {
        const QRectF r = value.toRectF();
        return QStringLiteral("Qt.rect(%1, %2, %3, %4)").arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()));
    }
    case QMetaType::QVector4D: {
        const auto v = value.value<QVector4D>();
        return QStringLiteral("Qt.vector4d(%1, %2, %3, %4)").arg(number(v.x()), number(v.y()), number(v.z()), number(v.w()));
    }
    default:
        // Enumerations without a known type name go out as their number; callers that know the QML
        // type write the key instead.
        if (value.metaType().flags().testFlag(QMetaType::IsEnumeration))
            return number(value.toInt());
        return {};
    }
}

QString fontLines(const QFont& font)
{
    QString out;
    out += QStringLiteral(" font.family: %1;").arg(quoted(font.family()));
    // A font sized in points reports a pixel size of -1, so exactly one of the two sizes is
    // written.
    if (font.pixelSize() > 0)
        out += QStringLiteral(" font.pixelSize: %1;").arg(font.pixelSize());
    else
        out += QStringLiteral(" font.pointSize: %1;").arg(number(font.pointSizeF()));
    out += QStringLiteral(" font.weight: %1; font.italic: %2;").arg(font.weight()).arg(font.italic() ? "true" : "false");
    return out;
}

// The first class of Qt's own the item derives from, past QML types and ours.
const QMetaObject* qtBase(const QMetaObject* meta)
{
    // Class names are compared as text: "vantle::" classes and QML types such as Card_QMLTYPE_4
    // are passed over until a name starts with Q.
    while (meta && !QByteArray(meta->className()).startsWith('Q'))
        meta = meta->superClass();
    return meta;
}

// The C++ class of ours the item is, if any (a QML type's chain is skipped).
const QMetaObject* ownClass(const QMetaObject* meta)
{
    // The first class that is not generated from QML decides. A Card_QMLTYPE_4 built on
    // QQuickRectangle gives null, and the walk then treats it as a plain Rectangle.
    for (; meta; meta = meta->superClass()) {
        const QByteArray name = meta->className();
        if (name.contains("_QML"))
            continue;
        return name.startsWith("vantle::") ? meta : nullptr;
    }
    return nullptr;
}

// The item's value of `name` as a literal of the QML type `type` (an
// enumeration by its key).
QString valueOf(const QQuickItem* item, const QString& type, const char* name)
{
    const QMetaObject* meta = item->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(name));
    // The key needs the QML name in front, which the caller passes because the C++ class is called
    // differently: a QQuickText's wrapMode becomes Text.NoWrap.
    if (property.isEnumType())
        return QStringLiteral("%1.%2").arg(type, QString::fromLatin1(property.enumerator().valueToKey(property.read(item).toInt())));
    return literal(property.read(item));
}

// Collects the elements in the order they are visited. Each body fragment starts with a space and
// ends with a semicolon or a closing brace, so fragments can be joined without separators.
struct Writer {
    QString out;

    void place(const QQuickItem* item, qreal opacity, const QString& type, const QString& body)
    {
        // The copy has no nesting, so positions of all ancestors, scrolling included, must be
        // folded in: an item at (8, 4) in a parent at (100, 50) is written at (108, 54).
        const QPointF at = item->mapToScene(QPointF(0, 0));
        out += QStringLiteral("  %1 { x: %2; y: %3; width: %4; height: %5; z: %6;")
                   .arg(type, number(at.x()), number(at.y()), number(item->width()), number(item->height()), number(item->z()));
        if (opacity < 1)
            out += QStringLiteral(" opacity: %1;").arg(number(opacity));
        if (item->rotation() != 0)
            out += QStringLiteral(" rotation: %1;").arg(number(item->rotation()));
        out += body + QStringLiteral(" }\n");
    }

    void rectangle(const QQuickItem* item, qreal opacity)
    {
        QString body = QStringLiteral(" color: %1; radius: %2;")
                           .arg(colour(item->property("color").value<QColor>()), number(item->property("radius").toReal()));
        // A border set to anything but the unset pen's (one black pixel).
        const QObject* border = item->property("border").value<QObject*>();
        const qreal borderWidth = border ? border->property("width").toReal() : 0;
        const QColor borderColor = border ? border->property("color").value<QColor>() : QColor();
        // A black border of width 2 is written; one of width 1 counts as the untouched default.
        if (border && borderWidth > 0 && (borderWidth != 1 || borderColor != QColor(Qt::black)))
            body += QStringLiteral(" border.width: %1; border.color: %2;").arg(number(borderWidth), colour(borderColor));
        const QJSValue gradient = item->property("gradient").value<QJSValue>();
        // The property can also hold something other than an object, or nothing; the pointer is
        // then null and the plain colour stands alone.
        if (QObject* stops = gradient.toQObject()) {
            QQmlListReference list(stops, "stops");
            body += QStringLiteral(" gradient: Gradient {");
            for (qsizetype i = 0; i < list.count(); ++i)
                body += QStringLiteral(" GradientStop { position: %1; color: %2 }")
                            .arg(number(list.at(i)->property("position").toReal()), colour(list.at(i)->property("color").value<QColor>()));
            body += QStringLiteral(" }");
        }
        place(item, opacity, QStringLiteral("Rectangle"), body);
    }

    void text(const QQuickItem* item, qreal opacity)
    {
        // Plain text keeps Qt from examining the string for markup, so a "<" in it is drawn as a
        // character.
        QString body = QStringLiteral(" text: %1; textFormat: Text.PlainText; color: %2;")
                           .arg(quoted(item->property("text").toString()), colour(item->property("color").value<QColor>()));
        body += fontLines(item->property("font").value<QFont>());
        for (const char* name : { "wrapMode", "elide", "maximumLineCount", "lineHeight", "lineHeightMode", "fontSizeMode",
                 "minimumPointSize", "horizontalAlignment", "verticalAlignment" })
            body += QStringLiteral(" %1: %2;").arg(QString::fromLatin1(name), valueOf(item, QStringLiteral("Text"), name));
        place(item, opacity, QStringLiteral("Text"), body);
    }

    void image(const QQuickItem* item, qreal opacity)
    {
        QString body;
        for (const char* name : { "source", "fillMode", "horizontalAlignment", "verticalAlignment", "smooth", "mipmap" })
            body += QStringLiteral(" %1: %2;").arg(QString::fromLatin1(name), valueOf(item, QStringLiteral("Image"), name));
        place(item, opacity, QStringLiteral("Image"), body);
    }

    // One of our drawing items: the same type, with every value of its own
    // that can be written.
    void own(const QQuickItem* item, const QMetaObject* meta, qreal opacity)
    {
        // "vantle::SymbolItem" is cut to "SymbolItem", then renamed, since the copy has to use the
        // name known to QML.
        QByteArray name = meta->className();
        name = name.mid(name.lastIndexOf(':') + 1);
        if (name == "SymbolItem")
            name = "Symbol";
        // Property indexes include inherited ones, so counting from the Qt base's total skips x,
        // width, opacity and the like. Writing those here as well would assign them twice in one
        // element, which QML rejects. Properties added by a QML type on top of this class are not
        // visited, because the copy creates the C++ type itself.
        const int first = qtBase(meta)->propertyCount();
        QString body;
        for (int i = first; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // Assigning a read-only property would stop the whole copy from compiling.
            if (!property.isWritable())
                continue;
            // An enumeration of the type's own is written by its key.
            const QString value = property.isEnumType() ? QStringLiteral("%1.%2").arg(QString::fromLatin1(name),
                                      QString::fromLatin1(property.enumerator().valueToKey(property.read(item).toInt())))
                                                        : literal(property.read(item));
            if (!value.isEmpty())
                body += QStringLiteral(" %1: %2;").arg(QString::fromLatin1(property.name()), value);
        }
        place(item, opacity, QString::fromLatin1(name), body);
    }

    void walk(const QQuickItem* item, qreal opacity)
    {
        // Ends the branch, not just this item: children of a hidden or fully transparent item
        // can't be seen either.
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        // Without nesting nothing is inherited, so each element carries the product: 0.5 inside
        // 0.5 is written as 0.25.
        opacity *= item->opacity();
        // An item without a size draws nothing here, but its children are still visited below,
        // since they may lie outside its bounds.
        if (item->width() > 0 && item->height() > 0) {
            // Asked before the Qt types, so a class of ours that derives from one of them keeps
            // its own type. The Qt classes are matched by name because they are not public.
            if (const QMetaObject* meta = ownClass(item->metaObject()))
                own(item, meta, opacity);
            else if (item->inherits("QQuickRectangle"))
                rectangle(item, opacity);
            else if (item->inherits("QQuickText"))
                text(item, opacity);
            else if (item->inherits("QQuickImage"))
                image(item, opacity);
        }
        // Parents are written before their children, and at equal z later elements paint on top,
        // so children stay above the parent's background.
        for (const QQuickItem* child : item->childItems())
            walk(child, opacity);
    }
};

// Object children and visual children overlap, so the set of visited objects keeps each one from
// being counted twice and the recursion from repeating itself.
void census(const QObject* object, QSet<const QObject*>& seen, QHash<QString, int>& counts)
{
    if (seen.contains(object))
        return;
    seen.insert(object);
    // A QML type's class is named after its file with a suffix per engine.
    static const QRegularExpression suffix(QStringLiteral("_QML(TYPE)?_[0-9]+$"));
    // Card_QMLTYPE_12 and Card_QML_3 both count as "Card"; a new name starts at zero.
    counts[QString::fromLatin1(object->metaObject()->className()).remove(suffix)] += 1;
    for (const QObject* child : object->children())
        census(child, seen, counts);
    // A visual child can be owned by another object than its visual parent, so following ownership
    // alone could miss it.
    if (const auto* item = qobject_cast<const QQuickItem*>(object)) {
        for (const QQuickItem* child : item->childItems())
            census(child, seen, counts);
    }
}

} // namespace

QByteArray objectCensus(const QQuickItem* root)
{
    QSet<const QObject*> seen;
    QHash<QString, int> counts;
    census(root, seen, counts);
    QList<std::pair<int, QString>> rows;
    // Negated counts make the plain ascending sort put the largest first and equal counts in order
    // of name: 12 and 3 sort as -12, -3. The sign is turned back when the row is printed.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        rows.append({ -it.value(), it.key() });
    std::sort(rows.begin(), rows.end());
    QString out = QStringLiteral("%1 objects\n").arg(seen.size());
    for (const auto& [count, name] : rows)
        out += QStringLiteral("%1 %2\n").arg(-count, 4).arg(name);
    return out.toUtf8();
}

QByteArray staticCopy(const QQuickItem* root)
{
    Writer writer;
    // The second import supplies our own drawing types. A plain Item at the origin takes the
    // root's place, so the scene positions fit only if the root itself sits at the scene's origin.
    writer.out = QStringLiteral("import QtQuick\nimport Vantle.Design\nItem {\n");
    // Starts with the children at full opacity: the root's own drawing and opacity are not part of
    // the copy.
    for (const QQuickItem* child : root->childItems())
        writer.walk(child, 1);
    writer.out += QStringLiteral("}\n");
    return writer.out.toUtf8();
}

} // namespace vantle::bench
