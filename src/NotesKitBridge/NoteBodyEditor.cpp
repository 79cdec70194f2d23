#include "NotesKitBridge/NoteBodyEditor.h"

#include "NoteStoreProto.pb.h"

#include <QSet>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace vantle {

namespace {

constexpr qint64 checklistStyle = 103;
constexpr qint64 bodyStyle = 3;

std::string newChecklistUUID()
{
    return QUuid::createUuid().toRfc4122().toStdString();
}

void restyleParagraph(ParagraphStyle& style, const NeutralAttributes& neutral)
{
    const qint64 number = neutral.paragraphStyle.value_or(bodyStyle);
    style.set_style_type(static_cast<int>(number));
    if (const qint64 indent = neutral.indent.value_or(0); indent != 0)
        style.set_indent_amount(static_cast<int>(indent));
    else
        style.clear_indent_amount();
    if (neutral.blockQuote.value_or(false))
        style.set_block_quote(1);
    else
        style.clear_block_quote();
    if (number == checklistStyle) {
        // Ticking an item keeps its identity; only a missing UUID is made.
        Checklist* checklist = style.mutable_checklist();
        if (checklist->uuid().size() != 16)
            checklist->set_uuid(newChecklistUUID());
        checklist->set_done(neutral.checklistDone.value_or(false) ? 1 : 0);
    } else {
        style.clear_checklist();
    }
}

void restyle(AttributeRun& run, const NeutralAttributes& neutral, const QHash<QString, QString>& attachmentTypes)
{
    restyleParagraph(*run.mutable_paragraph_style(), neutral);

    // The reader knows the weights 1 (bold), 2 (italic) and 3 (both) only.
    const int weight = (neutral.bold.value_or(false) ? 1 : 0) | (neutral.italic.value_or(false) ? 2 : 0);
    if (weight != 0)
        run.set_font_weight(weight);
    else
        run.clear_font_weight();
    if (run.has_font() && run.font().has_font_hints() && (run.font().font_hints() & 3) != weight)
        run.mutable_font()->set_font_hints((run.font().font_hints() & ~3) | weight);

    if (neutral.underline.value_or(false))
        run.set_underlined(1);
    else
        run.clear_underlined();
    if (neutral.strikethrough.value_or(false))
        run.set_strikethrough(1);
    else
        run.clear_strikethrough();
    if (const qint64 emphasis = neutral.emphasis.value_or(0); emphasis >= 1)
        run.set_emphasis_style(static_cast<int>(emphasis));
    else
        run.clear_emphasis_style();
    if (neutral.link && !neutral.link->isEmpty() && QUrl(*neutral.link, QUrl::StrictMode).isValid())
        run.set_link(neutral.link->toStdString());
    else
        run.clear_link();

    if (neutral.attachmentIdentifier) {
        const std::string identifier = neutral.attachmentIdentifier->toStdString();
        if (!run.has_attachment_info() || run.attachment_info().attachment_identifier() != identifier) {
            AttachmentInfo* info = run.mutable_attachment_info();
            info->Clear();
            info->set_attachment_identifier(identifier);
            const QString type = attachmentTypes.value(*neutral.attachmentIdentifier, neutral.attachmentUTI.value_or(QString()));
            info->set_type_uti(type.toStdString());
        }
    } else {
        run.clear_attachment_info();
    }
}

// The runs of a note as a list, each run's `length` its exact share of the
// text: together they cover the text once. Each piece remembers the stored
// run it came from and whether the edit changed it, so that only what the
// edit touched is merged again.
class Runs
{
public:
    struct Piece {
        AttributeRun run;
        int origin = -1;
        bool touched = true;
    };

    explicit Runs(const Note& note, qsizetype textLength)
    {
        qsizetype covered = 0;
        int origin = 0;
        for (const AttributeRun& run : note.attribute_run()) {
            const qsizetype length = std::min<qsizetype>(std::max(run.length(), 0), textLength - covered);
            ++origin;
            if (length == 0)
                continue;
            Piece piece { run, origin, false };
            piece.run.set_length(static_cast<int>(length));
            m_pieces.push_back(std::move(piece));
            covered += length;
        }
        if (covered < textLength) {
            // A body whose runs end early: the rest of its text gets a plain run.
            Piece rest;
            rest.run.set_length(static_cast<int>(textLength - covered));
            m_pieces.push_back(std::move(rest));
        }
    }

    // The index of the piece that starts at `offset`, splitting the piece
    // that holds it; the piece count when `offset` is the end of the text.
    std::size_t splitAt(qsizetype offset)
    {
        qsizetype start = 0;
        for (std::size_t i = 0; i < m_pieces.size(); ++i) {
            if (start == offset)
                return i;
            const qsizetype end = start + m_pieces[i].run.length();
            if (offset < end) {
                Piece tail = m_pieces[i];
                m_pieces[i].run.set_length(static_cast<int>(offset - start));
                tail.run.set_length(static_cast<int>(end - offset));
                m_pieces.insert(m_pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
                return i + 1;
            }
            start = end;
        }
        return m_pieces.size();
    }

    // Pieces [first, last) of the stretch [start, end), split at both ends.
    std::pair<std::size_t, std::size_t> stretch(qsizetype start, qsizetype end)
    {
        const std::size_t first = splitAt(start);
        const std::size_t last = splitAt(end);
        return { first, last };
    }

    // Splits the pieces at every offset of `offsets` (ascending) in one pass.
    void splitAtEvery(const std::vector<qsizetype>& offsets)
    {
        std::vector<Piece> split;
        split.reserve(m_pieces.size() + offsets.size());
        qsizetype start = 0;
        std::size_t next = 0;
        for (Piece& piece : m_pieces) {
            const qsizetype end = start + piece.run.length();
            while (next < offsets.size() && offsets[next] <= start)
                ++next;
            qsizetype from = start;
            for (; next < offsets.size() && offsets[next] < end; ++next) {
                Piece head = piece;
                head.run.set_length(static_cast<int>(offsets[next] - from));
                split.push_back(std::move(head));
                from = offsets[next];
            }
            piece.run.set_length(static_cast<int>(end - from));
            split.push_back(std::move(piece));
            start = end;
        }
        m_pieces = std::move(split);
    }

    std::vector<Piece>& pieces() { return m_pieces; }

    // Neighbours that differ in nothing but their length become one run
    // again where the edit touched one of them or split one stored run;
    // attachment runs stay one character each.
    void merge()
    {
        std::vector<Piece> merged;
        for (Piece& piece : m_pieces) {
            if (!merged.empty()) {
                Piece& previous = merged.back();
                const bool related = previous.touched || piece.touched || (previous.origin >= 0 && previous.origin == piece.origin);
                if (related && !piece.run.has_attachment_info() && !previous.run.has_attachment_info()
                    && sameAttributes(previous.run, piece.run)) {
                    previous.run.set_length(previous.run.length() + piece.run.length());
                    previous.touched = previous.touched || piece.touched;
                    continue;
                }
            }
            merged.push_back(std::move(piece));
        }
        m_pieces = std::move(merged);
    }

    void store(Note& note) const
    {
        note.clear_attribute_run();
        for (const Piece& piece : m_pieces)
            *note.add_attribute_run() = piece.run;
    }

private:
    static bool sameAttributes(AttributeRun a, AttributeRun b)
    {
        a.clear_length();
        b.clear_length();
        return a.SerializeAsString() == b.SerializeAsString();
    }

    std::vector<Piece> m_pieces;
};

// Fresh runs for the target stretch [start, end), in the target's attributes.
std::vector<Runs::Piece> insertedRuns(
    const SerializedNote& target, qsizetype start, qsizetype end, const QHash<QString, QString>& attachmentTypes)
{
    std::vector<Runs::Piece> runs;
    qsizetype covered = start;
    for (const SerializedNote::Run& run : target.runs) {
        const qsizetype from = std::max(run.start, start);
        const qsizetype to = std::min(run.end, end);
        if (from >= to)
            continue;
        if (from > covered) {
            // Target text outside every run is written as body text.
            Runs::Piece gap;
            restyle(gap.run, {}, attachmentTypes);
            gap.run.set_length(static_cast<int>(from - covered));
            runs.push_back(std::move(gap));
        }
        Runs::Piece stored;
        restyle(stored.run, run.attributes, attachmentTypes);
        stored.run.set_length(static_cast<int>(to - from));
        runs.push_back(std::move(stored));
        covered = to;
    }
    if (covered < end) {
        Runs::Piece gap;
        restyle(gap.run, {}, attachmentTypes);
        gap.run.set_length(static_cast<int>(end - covered));
        runs.push_back(std::move(gap));
    }
    return runs;
}

// Every paragraph takes the style of its line feed (of its last character
// when the text does not end with one); the first checklist item in text
// order keeps a UUID that two items share, the later ones get new ones.
void normalizeParagraphs(Runs& runs, const QString& text)
{
    std::vector<qsizetype> ends;
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1))
        ends.push_back(at + 1);
    if (ends.empty() || ends.back() != text.size())
        ends.push_back(text.size());
    runs.splitAtEvery(ends);

    auto& pieces = runs.pieces();
    QSet<std::string> seenChecklists;
    std::size_t next = 0;
    qsizetype offset = 0;
    for (const qsizetype end : ends) {
        const std::size_t first = next;
        while (next < pieces.size() && offset < end)
            offset += pieces[next++].run.length();
        const std::size_t last = next;
        if (first == last || !pieces[last - 1].run.has_paragraph_style())
            continue;
        ParagraphStyle style = pieces[last - 1].run.paragraph_style();
        if (style.has_checklist()) {
            if (style.checklist().uuid().size() != 16 || seenChecklists.contains(style.checklist().uuid()))
                style.mutable_checklist()->set_uuid(newChecklistUUID());
            seenChecklists.insert(style.checklist().uuid());
        }
        const std::string wanted = style.SerializeAsString();
        for (std::size_t i = first; i < last; ++i) {
            Runs::Piece& piece = pieces[i];
            if (piece.run.has_paragraph_style() && piece.run.paragraph_style().SerializeAsString() == wanted)
                continue;
            *piece.run.mutable_paragraph_style() = style;
            piece.touched = true;
        }
    }
}

} // namespace

void NoteBodyEditor::apply(
    Note& note, const NoteEditPlan& plan, const SerializedNote& target, const QHash<QString, QString>& attachmentTypes)
{
    QString text = QString::fromStdString(note.note_text());
    const QString targetText = target.text();
    const auto fits = [&](const NoteTextHunk& hunk) {
        return 0 <= hunk.baseStart && hunk.baseStart <= hunk.baseEnd && hunk.baseEnd <= text.size() && 0 <= hunk.targetStart
            && hunk.targetStart <= hunk.targetEnd && hunk.targetEnd <= targetText.size();
    };
    if (!std::all_of(plan.hunks.cbegin(), plan.hunks.cend(), fits)
        || !std::all_of(plan.attributeChanges.cbegin(), plan.attributeChanges.cend(), fits))
        throw std::invalid_argument("The edit does not fit the note");
    Runs runs(note, text.size());

    // Attribute changes first: they name base offsets, which the text
    // edits would move.
    for (const NoteTextHunk& change : plan.attributeChanges) {
        const qsizetype length = change.baseEnd - change.baseStart;
        if (length <= 0 || length != change.targetEnd - change.targetStart)
            continue;
        const qsizetype shift = change.targetStart - change.baseStart;
        for (const SerializedNote::Run& run : target.runs) {
            const qsizetype from = std::max(run.start, change.targetStart);
            const qsizetype to = std::min(run.end, change.targetEnd);
            if (from >= to)
                continue;
            const auto [first, last] = runs.stretch(from - shift, to - shift);
            for (std::size_t i = first; i < last; ++i) {
                Runs::Piece& piece = runs.pieces()[i];
                restyle(piece.run, run.attributes, attachmentTypes);
                piece.touched = true;
            }
        }
    }

    // Text edits from the end, so every edit finds its base range where the
    // plan put it.
    QList<NoteTextHunk> hunks = plan.hunks;
    std::sort(hunks.begin(), hunks.end(), [](const NoteTextHunk& a, const NoteTextHunk& b) { return a.baseStart > b.baseStart; });
    for (const NoteTextHunk& hunk : hunks) {
        const auto [first, last] = runs.stretch(hunk.baseStart, hunk.baseEnd);
        auto& pieces = runs.pieces();
        const auto at
            = pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(first), pieces.begin() + static_cast<std::ptrdiff_t>(last));
        std::vector<Runs::Piece> inserted = insertedRuns(target, hunk.targetStart, hunk.targetEnd, attachmentTypes);
        pieces.insert(at, std::make_move_iterator(inserted.begin()), std::make_move_iterator(inserted.end()));
        text.replace(hunk.baseStart, hunk.baseEnd - hunk.baseStart, targetText.mid(hunk.targetStart, hunk.targetEnd - hunk.targetStart));
    }

    normalizeParagraphs(runs, text);
    runs.merge();
    note.set_note_text(text.toStdString());
    runs.store(note);
}

} // namespace vantle
