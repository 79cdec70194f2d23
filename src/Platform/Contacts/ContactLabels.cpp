/*
 * Reduces the TYPE tokens of a card entry to one label, and turns labels, service names and URI
 * schemes into the words or keys shown and used elsewhere. Tokens are first sorted into ignored,
 * known and custom ones, then a fixed priority, partly dependent on the field, picks the label.
 * The system tokens made this way are unwrapped again by localizedLabel, so a name used here needs
 * its lower-case form in the systemLabels table to get its proper text. In the same way the
 * services found for schemes are keys of the table in localizedService. The tables are constant
 * and built on first use.
 */
#include "Platform/Contacts/ContactLabels.h"

#include <QHash>
#include <QSet>

namespace vantle {

namespace {

// The texts of the system labels, keyed by the token's inner name in lower case.
const QHash<QString, QString>& systemLabels()
{
    // Keys must be lower case, because localizedLabel lowers the name before the lookup: "HomeFAX"
    // is found as "homefax" and reads "home fax".
    static const QHash<QString, QString> table {
        { QStringLiteral("home"), QStringLiteral("home") },
        { QStringLiteral("work"), QStringLiteral("work") },
        { QStringLiteral("other"), QStringLiteral("other") },
        { QStringLiteral("school"), QStringLiteral("school") },
        { QStringLiteral("mobile"), QStringLiteral("mobile") },
        { QStringLiteral("main"), QStringLiteral("main") },
        { QStringLiteral("homefax"), QStringLiteral("home fax") },
        { QStringLiteral("workfax"), QStringLiteral("work fax") },
        { QStringLiteral("otherfax"), QStringLiteral("other fax") },
        { QStringLiteral("pager"), QStringLiteral("pager") },
        { QStringLiteral("car"), QStringLiteral("car") },
        { QStringLiteral("homepage"), QStringLiteral("homepage") },
        { QStringLiteral("anniversary"), QStringLiteral("anniversary") },
        { QStringLiteral("father"), QStringLiteral("father") },
        { QStringLiteral("mother"), QStringLiteral("mother") },
        { QStringLiteral("parent"), QStringLiteral("parent") },
        { QStringLiteral("brother"), QStringLiteral("brother") },
        { QStringLiteral("sister"), QStringLiteral("sister") },
        { QStringLiteral("sibling"), QStringLiteral("sibling") },
        { QStringLiteral("child"), QStringLiteral("child") },
        { QStringLiteral("son"), QStringLiteral("son") },
        { QStringLiteral("daughter"), QStringLiteral("daughter") },
        { QStringLiteral("friend"), QStringLiteral("friend") },
        { QStringLiteral("spouse"), QStringLiteral("spouse") },
        { QStringLiteral("partner"), QStringLiteral("partner") },
        { QStringLiteral("assistant"), QStringLiteral("assistant") },
        { QStringLiteral("manager"), QStringLiteral("manager") },
    };
    return table;
}

// TYPE tokens that qualify an entry without naming it.
const QSet<QString>& qualifierTokens()
{
    // Entries are matched after lowering, so they must be lower case. An unlisted token that
    // labelForTypes does not know either would become a custom label: without "voice" here, a
    // number marked only VOICE would be labelled "VOICE".
    static const QSet<QString> tokens {
        QStringLiteral("pref"), QStringLiteral("voice"), QStringLiteral("internet"), QStringLiteral("x400"), QStringLiteral("msg"),
        QStringLiteral("text"), QStringLiteral("textphone"), QStringLiteral("video"), QStringLiteral("bbs"), QStringLiteral("modem"),
        QStringLiteral("isdn"), QStringLiteral("pcs"), QStringLiteral("dom"), QStringLiteral("intl"), QStringLiteral("postal"),
        QStringLiteral("parcel"),
        QStringLiteral("x-mobile"), // duplicates "cell" in some exports
    };
    return tokens;
}

// Expects a trimmed, lower-case token and gives the finished system token, so "sweetheart" and
// "partner" both yield "_$!<Partner>!$_". A nullopt lets the caller go on testing the token as an
// ordinary one.
std::optional<QString> relationToken(const QString& type)
{
    static const QHash<QString, QString> table {
        { QStringLiteral("spouse"), QStringLiteral("Spouse") },
        { QStringLiteral("child"), QStringLiteral("Child") },
        { QStringLiteral("parent"), QStringLiteral("Parent") },
        { QStringLiteral("sibling"), QStringLiteral("Sibling") },
        { QStringLiteral("friend"), QStringLiteral("Friend") },
        { QStringLiteral("sweetheart"), QStringLiteral("Partner") },
        { QStringLiteral("partner"), QStringLiteral("Partner") },
        { QStringLiteral("father"), QStringLiteral("Father") },
        { QStringLiteral("mother"), QStringLiteral("Mother") },
        { QStringLiteral("brother"), QStringLiteral("Brother") },
        { QStringLiteral("sister"), QStringLiteral("Sister") },
        { QStringLiteral("assistant"), QStringLiteral("Assistant") },
        { QStringLiteral("manager"), QStringLiteral("Manager") },
        { QStringLiteral("son"), QStringLiteral("Son") },
        { QStringLiteral("daughter"), QStringLiteral("Daughter") },
    };
    const auto it = table.constFind(type);
    if (it == table.constEnd())
        return std::nullopt;
    return ContactLabels::systemToken(*it);
}

} // namespace

// Collects all tokens before deciding, so the order of the known ones in the card does not matter:
// "home,fax" and "fax,home" both make a phone entry HomeFAX. Order counts only between several
// relation tokens or several custom ones, where the first wins.
std::optional<QString> ContactLabels::labelForTypes(const QStringList& types, Field field)
{
    QSet<QString> known;
    QString custom;
    for (const QString& raw : types) {
        // Matching uses the lowered copy, while a custom label is cut from the raw token to keep
        // the user's capitals.
        const QString type = raw.trimmed().toLower();
        if (type.isEmpty() || qualifierTokens().contains(type))
            continue;
        // The first relation found ends the search: "friend,spouse" gives Friend. Other tokens
        // fall through, so a relation marked only "work" still gets the Work label.
        if (field == Field::relation) {
            if (auto token = relationToken(type))
                return token;
        }
        // Known tokens are kept out of the custom label even where the field has no use for them.
        // An email marked only "fax" therefore gets no label at all, not a custom "fax".
        if (type == u"home" || type == u"work" || type == u"other" || type == u"cell" || type == u"mobile" || type == u"fax"
            || type == u"pager" || type == u"main" || type == u"car" || type == u"iphone" || type == u"school" || type == u"homepage"
            || type == u"x-homepage" || type == u"anniversary") {
            known.insert(type);
            continue;
        }
        // The first unknown token wins: "X-Boat" becomes "Boat", and a later "Cabin" is ignored. A
        // bare "x-" leaves the text empty, so the next unknown token can still fill it.
        if (custom.isEmpty())
            custom = raw.trimmed().startsWith(u"x-", Qt::CaseInsensitive) ? raw.trimmed().mid(2) : raw.trimmed();
    }

    // Fax is tested ahead of the plain places and the other phone kinds, since it combines with
    // the place. Tested later, "home,fax" would end up as Home.
    if (known.contains(QStringLiteral("fax")) && field == Field::phone) {
        if (known.contains(QStringLiteral("home")))
            return systemToken(QStringLiteral("HomeFAX"));
        if (known.contains(QStringLiteral("work")))
            return systemToken(QStringLiteral("WorkFAX"));
        // A fax with neither place lands here, also when it carries another kind: "cell,fax" gives
        // OtherFAX.
        return systemToken(QStringLiteral("OtherFAX"));
    }
    // For phones the kind of line beats the place, so "work,cell" is Mobile and not Work. Among
    // the kinds the order of the tests decides: "main,pager" gives Main.
    if (field == Field::phone) {
        if (known.contains(QStringLiteral("cell")) || known.contains(QStringLiteral("mobile")) || known.contains(QStringLiteral("iphone")))
            return systemToken(QStringLiteral("Mobile"));
        if (known.contains(QStringLiteral("main")))
            return systemToken(QStringLiteral("Main"));
        if (known.contains(QStringLiteral("pager")))
            return systemToken(QStringLiteral("Pager"));
        if (known.contains(QStringLiteral("car")))
            return systemToken(QStringLiteral("Car"));
    }
    // Must precede the test for "home", or a link marked "home,homepage" would be labelled Home.
    if (field == Field::url && (known.contains(QStringLiteral("homepage")) || known.contains(QStringLiteral("x-homepage"))))
        return systemToken(QStringLiteral("HomePage"));
    if (field == Field::date && known.contains(QStringLiteral("anniversary")))
        return systemToken(QStringLiteral("Anniversary"));
    // From here on the labels apply to any field. An entry with several places takes the first in
    // this order, so "work,home" gives Home.
    if (known.contains(QStringLiteral("home")))
        return systemToken(QStringLiteral("Home"));
    if (known.contains(QStringLiteral("work")))
        return systemToken(QStringLiteral("Work"));
    if (known.contains(QStringLiteral("school")))
        return systemToken(QStringLiteral("School"));
    if (known.contains(QStringLiteral("other")))
        return systemToken(QStringLiteral("Other"));
    // A custom label is the last resort: "Boat,work" gives Work and the user's text is dropped.
    if (!custom.isEmpty())
        return custom;
    // Reached with no tokens, with qualifiers alone, or with known tokens this field does not use.
    return std::nullopt;
}

QString ContactLabels::localizedLabel(const QString& label)
{
    // Each marker is four characters long, so a whole token has at least eight and the length
    // computed below cannot be negative.
    if (!label.startsWith(u"_$!<") || !label.endsWith(u">!$_") || label.size() < 8)
        return label;
    // "_$!<HomeFAX>!$_" has 15 characters, so 7 are taken from position 4: "HomeFAX". The name
    // keeps its capitals for the case where the table has no text for it.
    const QString name = label.mid(4, label.size() - 8);
    const auto it = systemLabels().constFind(name.toLower());
    // A token of a later system version still reads better without its markers.
    return it != systemLabels().constEnd() ? *it : name;
}

QString ContactLabels::localizedService(const QString& service)
{
    static const QHash<QString, QString> table {
        { QStringLiteral("facebook"), QStringLiteral("Facebook") },
        { QStringLiteral("twitter"), QStringLiteral("Twitter") },
        { QStringLiteral("x"), QStringLiteral("X") },
        { QStringLiteral("linkedin"), QStringLiteral("LinkedIn") },
        { QStringLiteral("flickr"), QStringLiteral("Flickr") },
        { QStringLiteral("myspace"), QStringLiteral("Myspace") },
        { QStringLiteral("sinaweibo"), QStringLiteral("Sina Weibo") },
        { QStringLiteral("tencentweibo"), QStringLiteral("Tencent Weibo") },
        { QStringLiteral("yelp"), QStringLiteral("Yelp") },
        { QStringLiteral("instagram"), QStringLiteral("Instagram") },
        { QStringLiteral("mastodon"), QStringLiteral("Mastodon") },
        { QStringLiteral("github"), QStringLiteral("GitHub") },
        { QStringLiteral("jabber"), QStringLiteral("Jabber") },
        { QStringLiteral("xmpp"), QStringLiteral("Jabber") },
        { QStringLiteral("aim"), QStringLiteral("AIM") },
        { QStringLiteral("icq"), QStringLiteral("ICQ") },
        { QStringLiteral("msn"), QStringLiteral("MSN") },
        { QStringLiteral("yahoo"), QStringLiteral("Yahoo") },
        { QStringLiteral("skype"), QStringLiteral("Skype") },
        { QStringLiteral("qq"), QStringLiteral("QQ") },
        { QStringLiteral("gadugadu"), QStringLiteral("Gadu-Gadu") },
        { QStringLiteral("googletalk"), QStringLiteral("Google Talk") },
        { QStringLiteral("facebookmessenger"), QStringLiteral("Facebook Messenger") },
        { QStringLiteral("matrix"), QStringLiteral("Matrix") },
        { QStringLiteral("irc"), QStringLiteral("IRC") },
        { QStringLiteral("sip"), QStringLiteral("SIP") },
        { QStringLiteral("telegram"), QStringLiteral("Telegram") },
        { QStringLiteral("signal"), QStringLiteral("Signal") },
    };
    // Spaces and hyphens are removed so that "Google Talk", "google-talk" and "GoogleTalk" share
    // the key "googletalk"; table keys must therefore contain neither. An unknown service is
    // returned exactly as it came in, not in this reduced form.
    QString key = service.trimmed().toLower();
    key.remove(u' ');
    key.remove(u'-');
    const auto it = table.constFind(key);
    return it != table.constEnd() ? *it : service;
}

QString ContactLabels::serviceForScheme(const QString& scheme)
{
    // Each value must be a key of the table in localizedService, which makes the display name:
    // "gg" gives "gadugadu", shown as "Gadu-Gadu". Schemes are matched without their colon, and
    // several may share a service, as "skype" and "callto" do.
    static const QHash<QString, QString> table {
        { QStringLiteral("xmpp"), QStringLiteral("jabber") },
        { QStringLiteral("aim"), QStringLiteral("aim") },
        { QStringLiteral("icq"), QStringLiteral("icq") },
        { QStringLiteral("msnim"), QStringLiteral("msn") },
        { QStringLiteral("ymsgr"), QStringLiteral("yahoo") },
        { QStringLiteral("skype"), QStringLiteral("skype") },
        { QStringLiteral("callto"), QStringLiteral("skype") },
        { QStringLiteral("qq"), QStringLiteral("qq") },
        { QStringLiteral("gg"), QStringLiteral("gadugadu") },
        { QStringLiteral("gtalk"), QStringLiteral("googletalk") },
        { QStringLiteral("matrix"), QStringLiteral("matrix") },
        { QStringLiteral("irc"), QStringLiteral("irc") },
        { QStringLiteral("sip"), QStringLiteral("sip") },
        { QStringLiteral("tg"), QStringLiteral("telegram") },
    };
    return table.value(scheme.trimmed().toLower());
}

} // namespace vantle
