/*
 * Carries values to and from the QVariants of the script host, and renders them as text or hashes
 * them. Lists are walked recursively, so nesting survives both directions. Integers are narrowed
 * to 32 bits each way, so a larger number does not survive a round trip.
 */
#include "AppleScriptBridge/AppleScriptValue.h"

#include "CoreModels/Hashing.h"

#include <QStringList>

namespace vantle {

std::optional<qint64> AppleScriptValue::intValue() const
{
    // The index is the place of qint64 in Storage, which must match the order of Kind because
    // kind() casts the index.
    if (const auto* number = std::get_if<1>(&m_value))
        return *number;
    return std::nullopt;
}

std::optional<bool> AppleScriptValue::boolValue() const
{
    // A stored false comes back as an engaged optional, so test for a value before reading the
    // flag.
    if (const auto* flag = std::get_if<2>(&m_value))
        return *flag;
    return std::nullopt;
}

QVariant AppleScriptValue::toVariant() const
{
    switch (kind()) {
    case Kind::string:
        return *stringValue();
    case Kind::integer:
        // Going through quint32 keeps the low 32 bits, then reads them as signed: 2147483648
        // becomes -2147483648.
        return QVariant::fromValue(static_cast<qint32>(static_cast<quint32>(*intValue())));
    case Kind::boolean:
        return *boolValue();
    case Kind::list: {
        // A null item becomes an invalid QVariant in the list, so the later items keep their
        // positions.
        QVariantList items;
        items.reserve(static_cast<qsizetype>(listValue()->size()));
        for (const AppleScriptValue& item : *listValue())
            items.append(item.toVariant());
        return items;
    }
    case Kind::null:
        break;
    }
    return {};
}

AppleScriptValue AppleScriptValue::fromVariant(const QVariant& value)
{
    if (!value.isValid())
        return null();
    switch (value.typeId()) {
    case QMetaType::QString:
        return string(value.toString());
    case QMetaType::QByteArray:
        return string(QString::fromUtf8(value.toByteArray()));
    case QMetaType::Bool:
        return boolean(value.toBool());
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::SChar:
    case QMetaType::UChar:
        // A negative number wraps in the unsigned 64-bit step and its low 32 bits bring the sign
        // back: -5 stays -5, while an unsigned 4294967295 becomes -1.
        return integer(static_cast<qint32>(static_cast<quint32>(value.toULongLong())));
    case QMetaType::QVariantList: {
        const QVariantList items = value.toList();
        List converted;
        converted.reserve(static_cast<size_t>(items.size()));
        for (const QVariant& item : items)
            converted.push_back(fromVariant(item));
        return list(std::move(converted));
    }
    case QMetaType::QStringList: {
        List converted;
        for (const QString& item : value.toStringList())
            converted.push_back(string(item));
        return list(std::move(converted));
    }
    case QMetaType::Nullptr:
        return null();
    default:
        break;
    }
    // canConvert looks only at the types, so convert decides for this very value. It changes the
    // variant in place, hence the copy.
    if (value.canConvert<QString>()) {
        QVariant text = value;
        if (text.convert(QMetaType::fromType<QString>()))
            return string(text.toString());
    }
    return null();
}

QString AppleScriptValue::debugText() const
{
    switch (kind()) {
    case Kind::string:
        // The quotes tell the text "1" from the number 1; quotes inside the text stay as they are.
        return u'"' + *stringValue() + u'"';
    case Kind::integer:
        return QString::number(*intValue());
    case Kind::boolean:
        return *boolValue() ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::list: {
        QStringList items;
        for (const AppleScriptValue& item : *listValue())
            items.append(item.debugText());
        return u'{' + items.join(QStringLiteral(", ")) + u'}';
    }
    case Kind::null:
        break;
    }
    return QStringLiteral("null");
}

size_t qHash(const AppleScriptValue& value, size_t seed)
{
    HashBuilder hash(seed);
    // Feeding the kind first keeps integer 1 and boolean true, which are unequal, from giving the
    // same input.
    hash.add(static_cast<int>(value.kind()));
    switch (value.kind()) {
    case AppleScriptValue::Kind::string:
        hash.add(*value.stringValue());
        break;
    case AppleScriptValue::Kind::integer:
        hash.add(*value.intValue());
        break;
    case AppleScriptValue::Kind::boolean:
        hash.add(*value.boolValue());
        break;
    case AppleScriptValue::Kind::list:
        // Each item is hashed from seed 0; the caller's seed enters only through the outer
        // builder.
        hash.add(static_cast<size_t>(value.listValue()->size()));
        for (const AppleScriptValue& item : *value.listValue())
            hash.add(qHash(item, 0));
        break;
    case AppleScriptValue::Kind::null:
        break;
    }
    return hash.value();
}

} // namespace vantle
