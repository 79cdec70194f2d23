/*
 * Translates note runs to the character formats of a QTextDocument and back, and draws attachments
 * as chips within the text. write() and insert() give each run the format built by format(), and
 * runs() reads those formats again, with user properties carrying what Qt's own fields cannot. An
 * attachment is one U+FFFC character whose format holds the payload; the document layout asks the
 * chip handler for its size and its painting. A property added to format() needs its counterpart
 * in runs(), or it is lost when the text is read back.
 */
#include "FeatureUI/NoteEditor/NoteRunRendering.h"

#include "FeatureUI/Design/SymbolTable.h"
#include "FeatureUI/NoteEditor/NoteEditorTransform.h"
#include "Theming/Theme.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace vantle {

namespace {

using Kind = NoteParagraph::Style::Kind;

bool styleFontIsBold(NoteParagraph::Style style)
{
    return style.kind == Kind::title || style.kind == Kind::heading;
}

QFont::Weight styleWeight(NoteParagraph::Style style)
{
    if (styleFontIsBold(style))
        return QFont::Bold;
    if (style.kind == Kind::subheading)
        return QFont::DemiBold;
    return QFont::Normal;
}

// Expects a font sized in points, as font() makes it, since pointSizeF() is -1 for a font sized in
// pixels. A 13 point font gives a label of 11.96 points. Weight and decorations are reset so the
// label looks the same in a title as in body text.
QFont chipLabelFont(const QFont& font)
{
    QFont label = font;
    label.setPointSizeF(font.pointSizeF() * 0.92);
    label.setWeight(QFont::Medium);
    label.setItalic(false);
    label.setUnderline(false);
    label.setStrikeOut(false);
    return label;
}

} // namespace

QString chipLabel(const NoteAttachment& attachment)
{
    QString label;
    // Alternative text that is present but empty still wins, and leaves the label empty.
    if (attachment.altText) {
        label = *attachment.altText;
    } else {
        using K = NoteAttachment::Kind;
        // There is no default case, so a compiler that checks enum switches can point out a kind
        // added later; without its own case such a kind would get an empty label.
        switch (attachment.kind) {
        case K::table:
            label = QStringLiteral("Table");
            break;
        case K::image:
            label = QStringLiteral("Image");
            break;
        case K::drawing:
            label = QStringLiteral("Drawing");
            break;
        case K::scan:
            label = QStringLiteral("Scanned Document");
            break;
        case K::audio:
            label = QStringLiteral("Audio");
            break;
        case K::video:
            label = QStringLiteral("Video");
            break;
        case K::pdf:
            label = QStringLiteral("PDF");
            break;
        case K::file:
            label = QStringLiteral("File");
            break;
        case K::urlCard:
            label = QStringLiteral("Link");
            break;
        case K::hashtag:
            label = QStringLiteral("Tag");
            break;
        case K::mention:
            label = QStringLiteral("Mention");
            break;
        case K::calculation:
            label = QStringLiteral("Math Result");
            break;
        case K::unknown:
            label = QStringLiteral("Attachment");
            break;
        }
    }
    if (attachment.pending && !attachment.identifier)
        label += QStringLiteral(" (added on save)");
    return label;
}

namespace NoteRunRendering {

Look Look::from(const ThemeTokens& tokens)
{
    Look look;
    look.family = tokens.typography.body.family();
    // A theme without a positive base size falls back to 13, because a font's point size must be
    // greater than zero.
    look.baseSize = tokens.typography.baseSize > 0 ? tokens.typography.baseSize : 13;
    look.textPrimary = tokens.colors.textPrimary.toQColor();
    look.textSecondary = tokens.colors.textSecondary.toQColor();
    look.accent = tokens.colors.accent.toQColor();
    look.surfaceMuted = tokens.colors.surfaceMuted.toQColor();
    look.separator = tokens.colors.separator.toQColor();
    look.palette = tokens.palette;
    return look;
}

// The style scales the base size: with 13, a title gets 24.05 points, a heading 17.55 and a
// subheading 14.3. Monospaced text takes the system's fixed font at the base size and ignores the
// theme's family.
QFont font(NoteParagraph::Style style, const Look& look)
{
    QFont font;
    double factor = 1.0;
    if (style.kind == Kind::monospaced) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    } else {
        font = QFont(look.family);
        if (style.kind == Kind::title)
            factor = 1.85;
        else if (style.kind == Kind::heading)
            factor = 1.35;
        else if (style.kind == Kind::subheading)
            factor = 1.1;
    }
    font.setPointSizeF(look.baseSize * factor);
    // Set after both branches, so the system's fixed font gets an explicit weight as well.
    font.setWeight(styleWeight(style));
    return font;
}

QColor highlightColor(NoteEmphasis emphasis, const Look& look)
{
    PaletteHue hue = PaletteHue::Purple;
    double opacity = 0.35;
    switch (emphasis) {
    case NoteEmphasis::purple:
        hue = PaletteHue::Purple;
        break;
    case NoteEmphasis::pink:
        hue = PaletteHue::Pink;
        break;
    case NoteEmphasis::orange:
        hue = PaletteHue::Orange;
        break;
    case NoteEmphasis::mint:
        hue = PaletteHue::Teal;
        break;
    case NoteEmphasis::blue:
        hue = PaletteHue::Blue;
        opacity = 0.30;
        break;
    }
    // The opacity replaces any alpha the palette colour brings along.
    QColor color = look.palette[hue].toQColor();
    color.setAlphaF(float(opacity));
    return color;
}

QString symbol(NoteAttachment::Kind kind)
{
    using K = NoteAttachment::Kind;
    switch (kind) {
    case K::table:
        return QStringLiteral("tablecells");
    case K::image:
    case K::drawing:
    case K::scan:
        return QStringLiteral("photo");
    case K::audio:
        return QStringLiteral("waveform");
    case K::video:
        return QStringLiteral("film");
    case K::pdf:
    case K::file:
        return QStringLiteral("doc");
    case K::urlCard:
        return QStringLiteral("link");
    case K::hashtag:
        return QStringLiteral("number");
    case K::mention:
        return QStringLiteral("at");
    case K::calculation:
        return QStringLiteral("function");
    case K::unknown:
        break;
    }
    return QStringLiteral("questionmark.square");
}

// chipSize() and paintChip() both ask here, so they agree on whether room for a symbol is needed.
// A hashtag without alternative text is labelled "Tag" and therefore keeps its symbol.
QString chipSymbol(const NoteAttachment& attachment)
{
    if (attachment.kind == NoteAttachment::Kind::hashtag && chipLabel(attachment).startsWith(QLatin1Char('#')))
        return {};
    return symbol(attachment.kind);
}

QTextCharFormat typingFormat(NoteParagraph::Style style, const Look& look)
{
    QTextCharFormat format;
    format.setFont(font(style, look));
    format.setForeground(look.textPrimary);
    // Without this explicit false, text typed into an empty title would carry no marker, and
    // runs() would take the title font's weight for bold.
    format.setProperty(NoteRunAttribute::bold, false);
    return format;
}

QTextCharFormat format(const NoteRun& run, NoteParagraph::Style style, const Look& look)
{
    const QFont base = font(style, look);
    QTextCharFormat format;
    if (run.attachment) {
        format.setFont(base);
        // The object type makes the layout call the chip handler for this character, and the
        // payload travels in the format itself. The style's base font goes along because the chip
        // is measured and drawn from it.
        format.setObjectType(noteAttachmentObjectType);
        format.setProperty(NoteRunAttribute::attachment, QVariant::fromValue(*run.attachment));
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        return format;
    }
    QFont runFont = base;
    // A bold run in a bold style font goes one step heavier so it still shows.
    if (run.bold)
        runFont.setWeight(styleFontIsBold(style) ? QFont::Black : QFont::Bold);
    runFont.setItalic(run.italic);
    runFont.setUnderline(run.underline);
    runFont.setStrikeOut(run.strikethrough);
    format.setFont(runFont);
    // Stores the run's flag, not the weight of the font: a plain run in a title has a bold font
    // and the marker false.
    format.setProperty(NoteRunAttribute::bold, run.bold);
    if (run.emphasis) {
        format.setBackground(highlightColor(*run.emphasis, look));
        // Stored as an int because runs() accepts no other type for it.
        format.setProperty(NoteRunAttribute::emphasis, int(*run.emphasis));
    }
    if (run.link) {
        // The target lives in this property alone; the accent colour only shows it and is not
        // looked at when reading back.
        format.setProperty(NoteRunAttribute::link, *run.link);
        format.setForeground(look.accent);
    } else {
        format.setForeground(look.textPrimary);
    }
    if (run.hasUnsupportedStyling)
        format.setProperty(NoteRunAttribute::unsupported, true);
    return format;
}

void insert(QTextCursor& cursor, const QList<NoteRun>& runs, NoteParagraph::Style style, const Look& look)
{
    for (const NoteRun& run : runs) {
        // An attachment run is inserted as its one placeholder character, and any text in the run
        // is left out.
        if (run.attachment)
            cursor.insertText(QString(QChar(0xFFFC)), format(run, style, look));
        else if (!run.text.isEmpty())
            cursor.insertText(run.text, format(run, style, look));
    }
}

void write(QTextDocument& document, const QList<NoteRun>& runs, NoteParagraph::Style style, const Look& look)
{
    QTextCursor cursor(&document);
    // The edit block makes removing the old text and inserting the new one a single change to the
    // document and a single undo step.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    const QTextCharFormat typing = typingFormat(style, look);
    // Both formats are set before the insertion, so a run list without any text still leaves the
    // document ready to type in the right style: the block format serves the empty block, the
    // cursor format its next insertion.
    cursor.setBlockCharFormat(typing);
    cursor.setCharFormat(typing);
    insert(cursor, runs, style, look);
    cursor.endEditBlock();
}

QList<NoteRun> runs(const QTextDocument& document)
{
    QList<NoteRun> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QString text = fragment.text();
            const QVariant payload = format.property(NoteRunAttribute::attachment);
            if (format.objectType() == noteAttachmentObjectType && payload.canConvert<NoteAttachment>()) {
                // Qt joins neighbouring characters of equal format into one fragment, so two equal
                // attachments side by side can arrive as a single fragment of two placeholders;
                // going character by character gives two runs again. Any other character that took
                // on the attachment's format is kept as plain text.
                for (const QChar c : text) {
                    NoteRun run;
                    if (c.unicode() == 0xFFFC)
                        run.attachment = payload.value<NoteAttachment>();
                    else
                        run.text = QString(c);
                    result.append(run);
                }
                continue;
            }
            NoteRun run;
            run.text = text;
            const QVariant bold = format.property(NoteRunAttribute::bold);
            run.bold = bold.isValid() ? bold.toBool() : format.fontWeight() >= QFont::Bold;
            run.italic = format.fontItalic();
            run.underline = format.fontUnderline();
            run.strikethrough = format.fontStrikeOut();
            const QVariant link = format.property(NoteRunAttribute::link);
            // A format without the property yields an invalid variant, so the type check leaves
            // the link unset rather than making it an empty string.
            if (link.typeId() == QMetaType::QString)
                run.link = link.toString();
            const QVariant emphasis = format.property(NoteRunAttribute::emphasis);
            // The range check keeps the cast within the raw values 1 to 5; a 0 or a 6 leaves the
            // run without emphasis.
            if (emphasis.typeId() == QMetaType::Int && emphasis.toInt() >= 1 && emphasis.toInt() <= 5)
                run.emphasis = NoteEmphasis(emphasis.toInt());
            const QVariant unsupported = format.property(NoteRunAttribute::unsupported);
            run.hasUnsupportedStyling = unsupported.typeId() == QMetaType::Bool && unsupported.toBool();
            result.append(run);
        }
    }
    // An empty document has one block but no fragments, so nothing was collected; callers still
    // get one blank run.
    if (result.isEmpty())
        return { NoteRun {} };
    return NoteEditorTransform::mergedRuns(result);
}

// The measures must match those in paintChip(), or label and outline drift apart. With a 13 point
// font the icon slot is 15 wide and takes 21 with its gap, so the chip is the label's width plus
// 33, or plus 12 without a symbol. The height is the larger of 15 and the label's line height,
// plus 6.
QSizeF chipSize(const NoteAttachment& attachment, const QFont& font)
{
    const double iconSide = font.pointSizeF() + 2;
    const QFontMetricsF metrics(chipLabelFont(font));
    const QString label = chipLabel(attachment);
    const double symbolPart = chipSymbol(attachment).isEmpty() ? 0 : iconSide + 6;
    return { 6 + symbolPart + metrics.horizontalAdvance(label) + 6, std::max(iconSide, metrics.height()) + 6 };
}

void paintChip(QPainter& painter, const QRectF& rect, const NoteAttachment& attachment, const QFont& font, const Look& look)
{
    const double iconSide = font.pointSizeF() + 2;
    const QFont labelFont = chipLabelFont(font);
    const QFontMetricsF metrics(labelFont);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inward on each side keeps the one-wide outline within the rectangle.
    const QRectF outline = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = rect.height() / 2;
    painter.setPen(QPen(look.separator, 1));
    painter.setBrush(look.surfaceMuted);
    painter.drawRoundedRect(outline, radius, radius);

    const QString symbolName = chipSymbol(attachment);
    // Depends on the symbol's name alone, not on whether the table has an entry for it: a symbol
    // that cannot be drawn leaves a gap, and the label stays where chipSize() reserved room for
    // it.
    const double symbolPart = symbolName.isEmpty() ? 0 : iconSide + 6;
    const SymbolTable& table = SymbolTable::shared();
    if (const auto entry = symbolName.isEmpty() ? std::optional<SymbolTable::Entry> {} : table.entry(symbolName)) {
        QSvgRenderer renderer(entry->resource);
        if (renderer.isValid()) {
            const double side = iconSide * 0.85;
            // Centres the glyph in its slot: for a slot of 15 the side is 12.75, which leaves
            // 1.125 on the left beyond the padding of 6.
            const QRectF square(rect.left() + 6 + (iconSide - side) / 2, rect.top() + (rect.height() - side) / 2, side, side);
            // Rendered at twice the size and scaled down when drawn, which keeps it sharper on
            // dense screens. A side of 12.75 gives 25.5, rounded up to 26 pixels.
            QImage glyph(QSize(int(std::ceil(side * 2)), int(std::ceil(side * 2))), QImage::Format_ARGB32_Premultiplied);
            glyph.fill(Qt::transparent);
            {
                // The inner scope ends this painter before the image is drawn; an image should not
                // be read while a painter is still active on it.
                QPainter glyphPainter(&glyph);
                renderer.render(&glyphPainter);
                // SourceIn keeps the glyph's coverage and replaces its colours, so the fill tints
                // the shape and leaves the transparent parts clear.
                glyphPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
                glyphPainter.fillRect(glyph.rect(), look.textSecondary);
            }
            painter.drawImage(square, glyph);
        }
    }
    painter.setFont(labelFont);
    painter.setPen(look.textPrimary);
    const QRectF labelRect(
        rect.left() + 6 + symbolPart, rect.top() + (rect.height() - metrics.height()) / 2, rect.width(), metrics.height());
    painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter, chipLabel(attachment));
    painter.restore();
}

} // namespace NoteRunRendering

// The look is a copy of the theme at this moment; a later theme change reaches the chips only
// through setLook().
NoteAttachmentChipHandler::NoteAttachmentChipHandler(QObject* parent)
    : QObject(parent)
    , m_look(NoteRunRendering::Look::from(Theme::instance()->tokens()))
{ }

void NoteAttachmentChipHandler::install(QTextDocument& document)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    // A second call for the same layout keeps the handler already there. Registration belongs to
    // the layout, so a document that is given a new layout needs another call.
    if (layout->handlerForObject(noteAttachmentObjectType))
        return;
    layout->registerHandler(noteAttachmentObjectType, new NoteAttachmentChipHandler(&document));
}

QSizeF NoteAttachmentChipHandler::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    const QVariant payload = format.property(NoteRunAttribute::attachment);
    // Without a payload the character takes no space, and drawObject() paints nothing for it.
    if (!payload.canConvert<NoteAttachment>())
        return {};
    // The font comes from the character's format, so a chip in a title grows with the title.
    return NoteRunRendering::chipSize(payload.value<NoteAttachment>(), format.toCharFormat().font());
}

void NoteAttachmentChipHandler::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format)
{
    const QVariant payload = format.property(NoteRunAttribute::attachment);
    if (!painter || !payload.canConvert<NoteAttachment>())
        return;
    NoteRunRendering::paintChip(*painter, rect, payload.value<NoteAttachment>(), format.toCharFormat().font(), m_look);
}

} // namespace vantle

#include "moc_NoteRunRendering.cpp"
