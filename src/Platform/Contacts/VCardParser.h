#pragma once

#include "Platform/Contacts/VCard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vantle {

// The vCard 2.1, 3.0 and 4.0 reader. Files come from other programs and from
// sync, so nothing in them is trusted: the parser never fails, it keeps what it
// can read and drops the rest (lines that are not properties, anything past
// the limits below). A card that the file ends inside, or that a stray
// BEGIN:VCARD interrupts, is kept with what it holds; `Report` counts those
// and the cards past the limit.
//
// Lines end in CRLF, LF or CR; a line that starts with a space or tab continues
// the one before (the first white-space character is dropped). In vCard 2.1 a
// quoted-printable value ending in "=" continues on the next line, and a base64
// value runs on over the following lines of base64 text.
class VCardParser
{
public:
    struct Limits {
        int maxCards = 20000; // per file
        int maxPropertiesPerCard = 4000;
        qsizetype maxValueBytes = 8 * 1024 * 1024; // longer properties are dropped
    };

    struct Report {
        int cardsOverLimit = 0; // whole cards past maxCards, not returned
        int incompleteCards = 0; // returned without their END:VCARD
    };

    [[nodiscard]] static QList<VCard> parse(const QByteArray& bytes);
    [[nodiscard]] static QList<VCard> parse(const QByteArray& bytes, const Limits& limits);
    [[nodiscard]] static QList<VCard> parse(const QByteArray& bytes, const Limits& limits, Report* report);

    // The value as text: quoted-printable undone, decoded from its CHARSET
    // (UTF-8 when none is named and the bytes are valid UTF-8, else Latin-1),
    // backslash escapes resolved, in Unicode normalisation form C.
    [[nodiscard]] static QString text(const VCardProperty& property);
    // A structured value (N, ADR, ORG) split at unescaped semicolons, each
    // component unescaped and normalised.
    [[nodiscard]] static QStringList components(const VCardProperty& property);
    // The same, with each component split again at unescaped commas (N and
    // ADR components may hold several values).
    [[nodiscard]] static QList<QStringList> componentLists(const VCardProperty& property);
    // A list value (NICKNAME, CATEGORIES) split at unescaped commas.
    [[nodiscard]] static QStringList values(const VCardProperty& property);

    // Inline binary data (base64 with ENCODING=b/BASE64, or a data: URI);
    // empty for a reference to elsewhere (http:, file:, cid:...), which is
    // never followed.
    [[nodiscard]] static QByteArray inlineData(const VCardProperty& property);
    // Whether the value refers to data elsewhere rather than carrying it.
    [[nodiscard]] static bool isReference(const VCardProperty& property);

    // Decoding helpers, exposed for the tests and the fuzz target.
    [[nodiscard]] static QByteArray decodeQuotedPrintable(const QByteArray& encoded);
    [[nodiscard]] static QString unescape(QStringView text);
};

} // namespace vantle
