/*
 * Checks which links LinkPolicy passes on to the desktop and in what form. A replacement opener
 * stands in for the desktop, so nothing is really launched. The policy object is shared by the
 * whole process, so each test installs its opener before calling open() and puts an empty one back
 * at the end.
 */
#include "FeatureUI/Services/LinkPolicy.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

struct LinkCase {
    const char* link;
    const char* opened; // nullptr: refused
};

// Records what would be handed to the desktop.
struct RecordedOpener {
    // The opener captures this object's address, so the recorder must stay in place, uncopied,
    // until its destructor clears the opener.
    RecordedOpener()
    {
        LinkPolicy::instance()->setOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    ~RecordedOpener() { LinkPolicy::instance()->setOpener({}); }

    QList<QUrl> opened;
};

} // namespace

TEST(LinkPolicyOpenTest, OpensOnlyContentSchemesAndStripsMailAttachments)
{
    // Parameter names are compared decoded and without regard to case, so %61ttach counts as
    // attach. When the last parameter goes, the question mark goes too. Web links keep a parameter
    // of that name.
    const LinkCase cases[] = { { "https://example.org/a?b=1", "https://example.org/a?b=1" },
        // The scheme compares in lower case.
        { "HTTP://example.org", "http://example.org" }, { "mailto:ann@example.org", "mailto:ann@example.org" },
        { "MailTo:ann@example.org?subject=Hi&attach=/etc/passwd", "mailto:ann@example.org?subject=Hi" },
        { "mailto:ann@example.org?ATTACHMENT=%2Fhome%2Fa&body=x&Attach=~/.ssh/id_rsa", "mailto:ann@example.org?body=x" },
        { "mailto:ann@example.org?%61ttach=/etc/passwd", "mailto:ann@example.org" },
        { "mailto:ann@example.org?attach", "mailto:ann@example.org" },
        // A value that merely mentions the word keeps its parameter.
        { "mailto:ann@example.org?subject=attach%3Dme", "mailto:ann@example.org?subject=attach%3Dme" },
        { "https://example.org/?attach=1", "https://example.org/?attach=1" }, { "file:///etc/passwd", nullptr },
        { "tel:+4930123", nullptr }, { "/home/ann/notes.txt", nullptr }, { "example.org", nullptr }, { "javascript:alert(1)", nullptr },
        { "", nullptr } };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.link);
        // A new recorder for each case keeps the count below limited to this link.
        RecordedOpener opener;
        const bool handed = LinkPolicy::instance()->open(QVariant(QString::fromUtf8(c.link)));
        if (!c.opened) {
            EXPECT_FALSE(handed);
            EXPECT_TRUE(opener.opened.isEmpty());
            continue;
        }
        EXPECT_TRUE(handed);
        ASSERT_EQ(opener.opened.size(), 1);
        // The fully encoded form keeps %3D visible, so a changed escape would show up.
        EXPECT_EQ(opener.opened.first().toString(QUrl::FullyEncoded), QString::fromUtf8(c.opened));
    }
}
TEST(LinkPolicyValueTest, AcceptsUrlValuesAndReportsAFailedOpen)
{
    LinkPolicy& policy = *LinkPolicy::instance();
    int calls = 0;
    policy.setOpener([&calls](const QUrl&) {
        ++calls;
        return false;
    });
    // The opener's own false is passed back; the count of 1 shows that it was reached.
    EXPECT_FALSE(policy.open(QVariant(QUrl(QStringLiteral("https://example.org")))));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(policy.open(QVariant(QUrl(QStringLiteral("ftp://example.org")))));
    // Still 1: the ftp link is refused before the opener is called.
    EXPECT_EQ(calls, 1);
    // The opener refers to the local counter, so it must be replaced before the test returns.
    policy.setOpener({});
}
