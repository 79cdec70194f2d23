/*
 * Sends one document through notesHTML() and back through NoteHTMLReader::read, then checks which
 * markup the reader rejects by throwing.
 */
#include "NotesKitBridge/NoteHTMLReader.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

TEST(NoteHTMLReader, ReadsBackWhatTheHTMLWriterWrites)
{
    // The quotes and ampersand here, the & in the link address and the angle brackets in the title
    // survive only if writer and reader agree on escaping.
    NoteRun link = NoteRun::plain(QStringLiteral("a \"link\" & 'more'"));
    link.link = QStringLiteral("https://example.org/?a=1&b=2");
    NoteRun all = NoteRun::plain(QStringLiteral("all"));
    all.bold = all.italic = all.underline = all.strikethrough = true;
    using Style = NoteParagraph::Style;
    // The whole document is compared, so the empty body paragraph must come back as a paragraph
    // and the two bulleted ones must stay separate.
    const NoteDocument document { {
        NoteParagraph { Style::title(), 0, false, { NoteRun::plain(QStringLiteral("Title <1>")) } },
        NoteParagraph { Style::heading(), 0, false, { NoteRun::plain(QStringLiteral("H")) } },
        NoteParagraph { Style::subheading(), 0, false, { NoteRun::plain(QStringLiteral("S")) } },
        NoteParagraph { Style::body(), 0, false, { NoteRun::plain(QStringLiteral("plain ")), all, link } },
        NoteParagraph { Style::body(), 0, false, {} },
        NoteParagraph { Style::monospaced(), 0, false, { NoteRun::plain(QStringLiteral("code")) } },
        NoteParagraph { Style::bulleted(), 0, false, { NoteRun::plain(QStringLiteral("b1")) } },
        NoteParagraph { Style::bulleted(), 0, false, { NoteRun::plain(QStringLiteral("b2")) } },
        NoteParagraph { Style::numbered(), 0, false, { NoteRun::plain(QStringLiteral("n1")) } },
    } };
    EXPECT_EQ(NoteHTMLReader::read(document.notesHTML()), document);
}

TEST(NoteHTMLReader, RefusesMarkupThatIsNotWellFormed)
{
    // An unclosed tag, a named entity that plain XML does not define, and a bare less-than sign.
    for (const char* html : { "<div><b>x</div>", "<div>&nbsp;</div>", "<div>a < b</div>" })
        EXPECT_THROW((void)NoteHTMLReader::read(QString::fromLatin1(html)), NoteHTMLReader::Failure) << html;
    // A null string is no failure: it reads as a document without paragraphs.
    EXPECT_TRUE(NoteHTMLReader::read(QString()).paragraphs.isEmpty());
}

} // namespace
