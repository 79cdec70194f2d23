/*
 * Splits the bytes of a contacts file into cards and decodes single property values on request.
 * parse() has unfold() join the physical lines, parseProperty() take each logical line apart, and
 * the BEGIN and END lines decide which card a property joins. Values stay raw bytes beside their
 * parameters, because the parameters say how to decode them. The text readers then work in a fixed
 * order: transfer encoding, character set, splitting at separators, and only then removing the
 * escapes.
 */
#include "Platform/Contacts/VCardParser.h"

#include <QStringDecoder>

#include <unicode/ucnv.h>

#include <memory>

namespace vantle {

namespace {

// A property header longer than this is not one a real program writes; it
// bounds the work spent looking for the colon of a line that has none.
constexpr qsizetype kMaxHeaderBytes = 8192;

// Cards begun inside one another that wait for their END:VCARD; past this
// the oldest is taken as it stands (no real file nests this deep).
constexpr qsizetype kMaxOpenCards = 16;

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool isBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=';
}

// The position of the colon that ends the header (outside double quotes), or -1.
qsizetype headerEnd(const QByteArray& line)
{
    // In ADR;LABEL="a:b":c the first colon is quoted, so the header ends at the second. A quote
    // left open hides the colons after it and gives -1.
    bool quoted = false;
    const qsizetype end = std::min(line.size(), kMaxHeaderBytes);
    for (qsizetype i = 0; i < end; ++i) {
        const char c = line.at(i);
        if (c == '"')
            quoted = !quoted;
        else if (c == ':' && !quoted)
            return i;
    }
    return -1;
}

// What the header of a logical line says about how its value continues.
struct Continuation {
    bool quotedPrintable = false;
    bool base64 = false;
};

Continuation continuationOf(const QByteArray& line)
{
    const qsizetype colon = headerEnd(line);
    if (colon < 0)
        return {};
    const QByteArray header = line.left(colon).toUpper();
    // Searching the whole header finds both ENCODING=BASE64 and the bare BASE64 of vCard 2.1.
    // ENCODING=b is not matched, so such values continue only through lines that begin with a
    // blank.
    return { header.contains("QUOTED-PRINTABLE"), header.contains("BASE64") };
}

bool looksLikeBase64Line(const QByteArray& line)
{
    qsizetype count = 0;
    for (const char c : line) {
        if (c == ' ' || c == '\t')
            continue;
        if (!isBase64Char(c))
            return false;
        ++count;
    }
    // A line of blanks alone does not count, so it cannot extend a base64 value.
    return count > 0;
}

// Physical lines joined into logical ones.
QList<QByteArray> unfold(const QByteArray& bytes)
{
    QList<QByteArray> logical;
    QByteArray current;
    bool haveCurrent = false;
    Continuation continuation;
    // The answer is kept per logical line, so the header of a photo spread over thousands of lines
    // is not searched again for each of them.
    bool continuationKnown = false;

    auto flush = [&] {
        if (haveCurrent && !current.isEmpty())
            logical << current;
        current.clear();
        haveCurrent = false;
        continuationKnown = false;
    };
    auto currentContinuation = [&]() -> const Continuation& {
        if (!continuationKnown) {
            continuation = continuationOf(current);
            // Until the colon shows up the header may still grow by folding.
            continuationKnown = headerEnd(current) >= 0 || current.size() >= kMaxHeaderBytes;
        }
        return continuation;
    };

    qsizetype pos = 0;
    const qsizetype size = bytes.size();
    // Running up to and including the end picks up a last line without a line break; after a final
    // line break it only yields an empty line.
    while (pos <= size) {
        qsizetype end = pos;
        while (end < size && bytes.at(end) != '\n' && bytes.at(end) != '\r')
            ++end;
        const QByteArray line = bytes.mid(pos, end - pos);
        // A CR LF pair is one line end, while a lone CR or LF also ends a line. Counting the pair
        // twice would put an empty line between a line and its continuation and cut the value off.
        if (end < size && bytes.at(end) == '\r' && end + 1 < size && bytes.at(end + 1) == '\n')
            pos = end + 2;
        else
            pos = end + 1;

        if (haveCurrent) {
            const Continuation& how = currentContinuation();
            // Must come before the folding test: after a soft line break a leading blank belongs
            // to the value. "a=" followed by " b" gives "a b", where unfolding would give "ab".
            if (how.quotedPrintable && current.endsWith('=')) {
                current.chop(1);
                current += line;
                continue;
            }
            if (!line.isEmpty() && (line.at(0) == ' ' || line.at(0) == '\t')) {
                // Only the first blank marks the fold; further ones are content, so "foo" followed
                // by two spaces and "bar" gives "foo bar".
                current += line.mid(1);
                if (!continuationKnown)
                    (void)currentContinuation();
                continue;
            }
            // Base64 may go on without indentation. The colon in END:VCARD keeps that line from
            // being swallowed by a photo before it.
            if (how.base64 && !line.contains(':') && looksLikeBase64Line(line)) {
                current += line.trimmed();
                continue;
            }
        }
        flush();
        // An empty line ends the logical line before it and starts none.
        if (!line.isEmpty()) {
            current = line;
            haveCurrent = true;
        }
    }
    flush();
    return logical;
}

// Undoes the caret escapes of parameter values: ^n is a line break, ^' a double quote and ^^ a
// caret, while other pairs stay as written. Reading left to right matters: "^^n" gives "^n", not a
// caret and a line break.
QString decodeCaret(const QByteArray& value)
{
    QString text = QString::fromUtf8(value);
    if (!text.contains(u'^'))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'^' && i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if (next == u'n' || next == u'N') {
                result += u'\n';
                ++i;
                continue;
            }
            if (next == u'^' || next == u'\'') {
                result += next == u'^' ? u'^' : u'"';
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

bool isEncodingToken(const QByteArray& upper)
{
    return upper == "QUOTED-PRINTABLE" || upper == "BASE64" || upper == "8BIT" || upper == "7BIT";
}

// One logical line as a property; false when it is not one.
bool parseProperty(const QByteArray& line, VCardProperty& property)
{
    const qsizetype size = line.size();
    qsizetype pos = 0;
    qsizetype lastDot = -1;
    // The last dot separates group from name: "item1.tel;type=home:123" has group "item1", name
    // "TEL", parameter TYPE "home" and raw value "123".
    while (pos < size && (isNameChar(line.at(pos)) || line.at(pos) == '.')) {
        if (line.at(pos) == '.')
            lastDot = pos;
        ++pos;
    }
    if (pos == 0 || pos >= size || (line.at(pos) != ';' && line.at(pos) != ':'))
        return false;
    if (lastDot >= 0) {
        property.group = line.left(lastDot).toLower();
        // Names are stored in upper case and groups in lower case, so later code can compare them
        // exactly whatever case the file used.
        property.name = line.mid(lastDot + 1, pos - lastDot - 1).toUpper();
    } else {
        property.name = line.left(pos).toUpper();
    }
    if (property.name.isEmpty())
        return false;

    // Each pass begins on a semicolon and must stop on the next one or on the colon that starts
    // the value.
    while (pos < size && line.at(pos) == ';') {
        ++pos;
        const qsizetype nameStart = pos;
        while (pos < size && isNameChar(line.at(pos)))
            ++pos;
        const QByteArray paramName = line.mid(nameStart, pos - nameStart).toUpper();
        if (pos < size && line.at(pos) == '=') {
            ++pos;
            // A comma adds another parameter of the same name: TYPE=home,work is stored as two
            // TYPE entries, whereas the quoted TYPE="home,work" stays one.
            for (;;) {
                QByteArray value;
                if (pos < size && line.at(pos) == '"') {
                    const qsizetype close = line.indexOf('"', pos + 1);
                    // Without the closing quote it is unclear where the value starts, so the whole
                    // line is rejected.
                    if (close < 0)
                        return false;
                    value = line.mid(pos + 1, close - pos - 1);
                    pos = close + 1;
                } else {
                    const qsizetype start = pos;
                    while (pos < size && line.at(pos) != ',' && line.at(pos) != ';' && line.at(pos) != ':')
                        ++pos;
                    value = line.mid(start, pos - start);
                }
                if (!paramName.isEmpty())
                    property.parameters.append({ paramName, decodeCaret(value) });
                if (pos < size && line.at(pos) == ',') {
                    ++pos;
                    continue;
                }
                break;
            }
        } else {
            // vCard 2.1 writes bare values: TEL;HOME;VOICE or PHOTO;BASE64,
            // and some writers list them with commas: TEL;FAX,WORK.
            qsizetype start = nameStart;
            for (;;) {
                const QByteArray bare = line.mid(start, pos - start);
                if (!bare.isEmpty()) {
                    // TEL;FAX,WORK becomes TYPE=FAX and TYPE=WORK, and PHOTO;BASE64 becomes
                    // ENCODING=BASE64, so later code finds the same parameters as in the newer
                    // form.
                    const QByteArray name = isEncodingToken(bare.toUpper()) ? QByteArray("ENCODING") : QByteArray("TYPE");
                    property.parameters.append({ name, QString::fromLatin1(bare) });
                }
                if (pos >= size || line.at(pos) != ',')
                    break;
                start = ++pos;
                while (pos < size && isNameChar(line.at(pos)))
                    ++pos;
            }
        }
        // Text left after a parameter, such as the x in TYPE="home"x, makes the line no property.
        if (pos < size && line.at(pos) != ';' && line.at(pos) != ':')
            return false;
    }
    if (pos >= size || line.at(pos) != ':')
        return false;
    property.rawValue = line.mid(pos + 1);
    return true;
}

// Tries the named character set first, then UTF-8, then Latin-1. Latin-1 gives every byte a
// character, so bytes in an unknown or wrongly named set still yield some text.
QString decodeWithCharset(const QByteArray& bytes, const QString& charset)
{
    const QByteArray name = charset.trimmed().toLatin1();
    if (!name.isEmpty() && name.compare("utf-8", Qt::CaseInsensitive) != 0) {
        UErrorCode status = U_ZERO_ERROR;
        // The deleter closes the converter on each way out, including the fall through to UTF-8.
        std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open(name.constData(), &status), &ucnv_close);
        if (U_SUCCESS(status) && converter) {
            // UChar and QChar are both 16-bit units, so ICU can write straight into the string.
            // Should two units per byte not be enough, ICU reports an error and the UTF-8 path
            // takes over.
            QString result(bytes.size() * 2 + 1, Qt::Uninitialized);
            status = U_ZERO_ERROR;
            const int32_t length = ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(result.data()), int32_t(result.size()),
                bytes.constData(), int32_t(bytes.size()), &status);
            if (U_SUCCESS(status)) {
                result.truncate(length);
                return result;
            }
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

// The value decoded to text but with its backslash escapes still in place.
QString decodedRaw(const VCardProperty& property)
{
    QByteArray bytes = property.rawValue;
    // Has to precede the character set: =C3=A4 must first become the bytes C3 A4 before they can
    // be read as the single letter "ä".
    if (property.firstParameter("ENCODING").compare(u"quoted-printable", Qt::CaseInsensitive) == 0)
        bytes = VCardParser::decodeQuotedPrintable(bytes);
    return decodeWithCharset(bytes, property.firstParameter("CHARSET"));
}

// Splits at `separator` where it is not escaped by a backslash; the pieces keep their escapes.
QList<QStringView> splitUnescaped(QStringView text, QChar separator)
{
    // The result has at least one piece, an empty one for empty text. The pieces are views into
    // the text, so it must outlive them.
    QList<QStringView> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\') {
            // Stepping over the escaped character keeps "a\;b" whole, yet still splits after an
            // escaped backslash, as in "a\\;b".
            ++i;
            continue;
        }
        if (text.at(i) == separator) {
            pieces << text.mid(start, i - start);
            start = i + 1;
        }
    }
    pieces << text.mid(start);
    return pieces;
}

QString clean(QStringView escaped)
{
    // Normalising makes an "e" with a separate accent equal to the single character "é", so the
    // same name from two programs compares equal.
    return VCardParser::unescape(escaped).normalized(QString::NormalizationForm_C);
}

QStringList cleanedPieces(QStringView raw, QChar separator)
{
    QStringList result;
    for (QStringView piece : splitUnescaped(raw, separator))
        result << clean(piece);
    return result;
}

QByteArray withoutWhiteSpace(const QByteArray& bytes)
{
    QByteArray result;
    result.reserve(bytes.size());
    for (const char c : bytes) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            result += c;
    }
    return result;
}

QByteArray fromBase64(const QByteArray& encoded)
{
    // The strict mode refuses any character outside base64, line breaks included, so white space
    // has to go first. Damaged data gives an empty result, not half a picture.
    auto decoded = QByteArray::fromBase64Encoding(withoutWhiteSpace(encoded), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

bool hasUriScheme(const QByteArray& value)
{
    qsizetype i = 0;
    if (value.isEmpty() || !((value.at(0) >= 'a' && value.at(0) <= 'z') || (value.at(0) >= 'A' && value.at(0) <= 'Z')))
        return false;
    // Looking at no more than 32 bytes keeps this cheap when the value is a long run of data
    // without a colon.
    while (i < value.size() && i < 32) {
        const char c = value.at(i);
        // "https:" has its colon at position 5 and passes; "C:" has it at position 1 and does not.
        if (c == ':')
            return i > 1; // a one-letter "scheme" is a drive letter, not a URI
        if (!isNameChar(c) && c != '+' && c != '.')
            return false;
        ++i;
    }
    return false;
}

} // namespace

QList<VCard> VCardParser::parse(const QByteArray& bytes)
{
    return parse(bytes, Limits {});
}

QList<VCard> VCardParser::parse(const QByteArray& bytes, const Limits& limits)
{
    return parse(bytes, limits, nullptr);
}

QList<VCard> VCardParser::parse(const QByteArray& input, const Limits& limits, Report* report)
{
    QByteArray bytes = input;
    // Some exporters write UTF-16 with a byte-order mark; everything else is read as bytes.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        // The parser looks for ASCII bytes such as ':' and line breaks, so UTF-16 text is recoded
        // to UTF-8, without its mark, before any line is split.
        bytes = QString(decoder(bytes.mid(2))).toUtf8();
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }

    Report counts;
    QList<VCard> cards;
    const auto finish = [&](VCard&& card, bool ended) {
        // A card without properties is dropped before any count, so an empty BEGIN and END pair is
        // neither a card nor damaged.
        if (card.properties.isEmpty())
            return;
        // Parsing goes on past the limit so that the report can tell how many cards were left out.
        // These are not also counted as incomplete.
        if (cards.size() >= limits.maxCards) {
            ++counts.cardsOverLimit;
            return;
        }
        if (!ended)
            ++counts.incompleteCards;
        cards << std::move(card);
    };

    // The cards begun and not yet ended, the one being read last. A
    // BEGIN:VCARD inside a card that is not a vCard 2.1 AGENT means the card
    // was cut off or holds a stray card: it waits while the new one is read
    // and takes what follows that one's END, so neither is lost.
    QList<VCard> open;
    int agentDepth = 0; // inside an AGENT's card, which is not a contact of its own
    for (const QByteArray& line : unfold(bytes)) {
        VCardProperty property;
        if (!parseProperty(line, property))
            continue;
        const bool isCardMarker = property.rawValue.trimmed().compare("VCARD", Qt::CaseInsensitive) == 0;
        if (property.name == "BEGIN" && isCardMarker) {
            // A BEGIN directly after an AGENT property with an empty value opens the agent's card.
            // Once inside, further BEGIN lines only raise the depth, so each END is matched with
            // its own BEGIN and the outer card stays open.
            const bool agent = agentDepth > 0
                || (!open.isEmpty() && !open.last().properties.isEmpty() && open.last().properties.last().name == "AGENT"
                    && open.last().properties.last().rawValue.trimmed().isEmpty());
            if (agent) {
                ++agentDepth;
                continue;
            }
            // With 16 cards waiting, a further BEGIN closes the oldest as incomplete, which bounds
            // the memory that a file of BEGIN lines alone can hold.
            if (open.size() >= kMaxOpenCards)
                finish(open.takeFirst(), false);
            open.append(VCard {});
            continue;
        }
        // An END closes the innermost card. For BEGIN, FN:A, BEGIN, FN:B, END, TEL, END the list
        // gets B first and then A, and the TEL belongs to A.
        if (property.name == "END" && isCardMarker) {
            if (agentDepth > 0)
                --agentDepth;
            else if (!open.isEmpty())
                finish(open.takeLast(), true);
            continue;
        }
        if (agentDepth > 0 || open.isEmpty())
            continue;
        VCard& current = open.last();
        // Kept out of the properties, so a card holding nothing but its version still counts as
        // empty in finish().
        if (property.name == "VERSION") {
            current.version = property.rawValue.trimmed();
            continue;
        }
        // Only the oversized value or surplus property is left out; the rest of the card is kept,
        // and the report does not mention it.
        if (property.rawValue.size() > limits.maxValueBytes || current.properties.size() >= limits.maxPropertiesPerCard)
            continue;
        current.properties << std::move(property);
    }
    // Cards the file ends inside: what they hold so far, the innermost first.
    while (!open.isEmpty())
        finish(open.takeLast(), false);
    if (report)
        *report = counts;
    return cards;
}

QString VCardParser::text(const VCardProperty& property)
{
    return clean(decodedRaw(property));
}

QStringList VCardParser::components(const VCardProperty& property)
{
    // The decoded text is a temporary that lives until this statement ends; the pieces are copied
    // out by then. "Lee;Ann;;;" gives five entries, the blank ones included, so positions keep
    // their meaning.
    return cleanedPieces(decodedRaw(property), u';');
}

QList<QStringList> VCardParser::componentLists(const VCardProperty& property)
{
    // Needs a name of its own because the views in the loop below point into it. "a,b;c" gives the
    // lists {a, b} and {c}.
    const QString raw = decodedRaw(property);
    QList<QStringList> result;
    for (QStringView piece : splitUnescaped(raw, u';')) {
        result << cleanedPieces(piece, u',');
    }
    return result;
}

QStringList VCardParser::values(const VCardProperty& property)
{
    return cleanedPieces(decodedRaw(property), u',');
}

QByteArray VCardParser::inlineData(const VCardProperty& property)
{
    const QByteArray value = property.rawValue.trimmed();
    // A data: value describes itself, so it is tested before the ENCODING parameter: in
    // "data:image/png;base64,AAAA" the part before the comma selects base64, otherwise percent
    // decoding applies.
    if (value.size() >= 5 && value.left(5).compare("data:", Qt::CaseInsensitive) == 0) {
        const qsizetype comma = value.indexOf(',');
        if (comma < 0)
            return {};
        const QByteArray meta = value.mid(5, comma - 5);
        const QByteArray payload = value.mid(comma + 1);
        if (meta.toLower().endsWith(";base64"))
            return fromBase64(payload);
        return QByteArray::fromPercentEncoding(payload);
    }
    const QString encoding = property.firstParameter("ENCODING").toLower();
    if (encoding == u"b" || encoding == u"base64")
        return fromBase64(value);
    // A link or plain text ends here; an empty result means no inline data.
    return {};
}

bool VCardParser::isReference(const VCardProperty& property)
{
    const QString encoding = property.firstParameter("ENCODING").toLower();
    // Tested first, so a value declared as base64 is not taken for a link even when it also
    // carries VALUE=uri.
    if (encoding == u"b" || encoding == u"base64")
        return false;
    const QByteArray value = property.rawValue.trimmed();
    if (value.size() >= 5 && value.left(5).compare("data:", Qt::CaseInsensitive) == 0)
        return false;
    const QString kind = property.firstParameter("VALUE").toLower();
    // A value with neither a VALUE of uri or url nor a scheme is no reference, and inlineData()
    // may well find nothing in it either.
    return kind == u"uri" || kind == u"url" || hasUriScheme(value);
}

QByteArray VCardParser::decodeQuotedPrintable(const QByteArray& encoded)
{
    auto hexValue = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    QByteArray result;
    result.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded.at(i);
        if (c != '=') {
            result += c;
            continue;
        }
        // An "=" before a line end is a soft break: both vanish, with CR LF taken as one. unfold()
        // has already joined such lines in parsed cards, so this serves input that still holds its
        // line breaks.
        if (i + 1 < encoded.size() && (encoded.at(i + 1) == '\n' || encoded.at(i + 1) == '\r')) {
            ++i;
            if (encoded.at(i) == '\r' && i + 1 < encoded.size() && encoded.at(i + 1) == '\n')
                ++i;
            continue;
        }
        if (i + 2 < encoded.size() && hexValue(encoded.at(i + 1)) >= 0 && hexValue(encoded.at(i + 2)) >= 0) {
            // "=C3" gives 12 * 16 + 3 = 195. Stepping by two here and by one in the loop passes
            // the three characters.
            result += char(hexValue(encoded.at(i + 1)) * 16 + hexValue(encoded.at(i + 2)));
            i += 2;
            continue;
        }
        result += c; // a lone "=" is kept as written
    }
    return result;
}

QString VCardParser::unescape(QStringView text)
{
    if (!text.contains(u'\\'))
        return text.toString();
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 >= text.size()) {
            result += c;
            continue;
        }
        const QChar next = text.at(i + 1);
        if (next == u'n' || next == u'N') {
            result += u'\n';
        } else if (next == u',' || next == u';' || next == u'\\' || next == u':') {
            result += next;
        } else {
            // Unknown escapes keep their backslash, so a path such as "C:\data" comes through
            // unchanged.
            result += c;
            result += next;
        }
        // Both characters are used up together, so an escaped backslash followed by "n" stays a
        // backslash and an "n" and does not become a line break.
        ++i;
    }
    return result;
}

} // namespace vantle
