/*
 * Classifies a field's text against its host's text, shows text in one paragraph and computes the
 * range an inserted pick replaces.
 */
#include "FeatureUI/EditorKit/EditorTextEdits.h"

#include <QRegularExpression>

#include <algorithm>

namespace vantle {

EditorTextEdits::EditorTextEdits(QObject* parent)
    : QObject(parent)
{ }

QString EditorTextEdits::shown(const QString& text, bool singleParagraph)
{
    if (!singleParagraph)
        return text;
    // CRLF comes first in the alternation, so the pair becomes one space, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    return QString(text).replace(lineBreak, QStringLiteral(" "));
}

EditorTextEdits::Change EditorTextEdits::change(const QString& field, const QString& host, bool singleParagraph)
{
    // Equality is tested first, so a host text without line breaks counts as HostText.
    if (field == host)
        return HostText;
    return field == shown(host, singleParagraph) ? HostTextShown : Typed;
}

QVariantMap EditorTextEdits::pick(int insertAt, int replaceEnd, int length)
{
    return {
        { QStringLiteral("from"), insertAt },
        { QStringLiteral("to"), std::max(insertAt, replaceEnd) },
        { QStringLiteral("caret"), insertAt + length },
    };
}

} // namespace vantle

#include "moc_EditorTextEdits.cpp"
