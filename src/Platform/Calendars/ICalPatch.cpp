#include "Platform/Calendars/ICalPatch_p.h"

#include "Platform/Calendars/ICalText_p.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace vantle::ical {

namespace {

const char* const kOriginName = "X-VANTLE-ORIGIN";
// Calendars nest a few levels (VCALENDAR, VEVENT, VALARM); a file nested far
// deeper is not one a rewrite needs to keep.
constexpr int kMaxDepth = 32;

QByteArray propertyName(icalproperty* p)
{
    char* name = icalproperty_get_property_name_r(p);
    QByteArray result = QByteArray(name ? name : "").toUpper();
    icalmemory_free_buffer(name);
    return result;
}

bool isOrigin(icalproperty* p)
{
    if (icalproperty_isa(p) != ICAL_X_PROPERTY)
        return false;
    const char* name = icalproperty_get_x_name(p);
    return name && qstricmp(name, kOriginName) == 0;
}

bool isLibicalNote(icalproperty* p)
{
    return propertyName(p).startsWith("X-LIC-");
}

int originOf(icalcomponent* component)
{
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        if (isOrigin(p)) {
            bool ok = false;
            const int origin = QByteArray(icalproperty_get_x(p)).toInt(&ok);
            return ok ? origin : -1;
        }
    }
    return -1;
}

// One property of a tree as libical writes it. Our marks and libical's notes
// (X-LIC-ERROR for what it could not read, X-LIC-LOCATION in its own time
// zones) are never written, nor read as lines of the file: an X-LIC- line a
// file holds stays as it stood.
struct TreeLine {
    QByteArray name; // upper case
    QByteArray key; // unfolded, without the line end
    QByteArray text; // folded, CRLF line ends
};

QByteArray unfolded(QByteArray text)
{
    text.replace("\r\n ", "");
    text.replace("\r\n\t", "");
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text;
}

QList<TreeLine> treeLines(icalcomponent* component)
{
    QList<TreeLine> result;
    for (icalproperty* p : propertiesOf(component)) {
        if (isOrigin(p) || isLibicalNote(p))
            continue;
        // Spelled from a copy: libical writes a value it parsed as it stood
        // (an x-name's unescaped ";"), and a copied one as it would write it,
        // so an edit's copy of an unchanged property must not read as changed.
        icalproperty* copy = icalproperty_new_clone(p);
        char* text = icalproperty_as_ical_string_r(copy);
        icalproperty_free(copy);
        QByteArray folded(text ? text : "");
        icalmemory_free_buffer(text);
        result << TreeLine { propertyName(p), unfolded(folded), folded };
    }
    return result;
}

// What one content line of the file reads as in the tree: the properties
// libical makes of it (a list such as RDATE or CATEGORIES makes several),
// none when it drops the line.
QList<QByteArray> spellingsOf(const QByteArray& line)
{
    const QByteArray input = "BEGIN:VCALENDAR\r\n" + splitCategoryLines(withReadableSetPositions(line + "\r\n")) + "END:VCALENDAR\r\n";
    icalcomponent* calendar = icalparser_parse_string(input.constData());
    if (!calendar)
        return {};
    QList<QByteArray> keys;
    if (icalcomponent_isa(calendar) == ICAL_VCALENDAR_COMPONENT && !icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT)) {
        for (const TreeLine& l : treeLines(calendar))
            keys << l.key;
    }
    icalcomponent_free(calendar);
    return keys;
}

// The name of a content line: up to its parameters or its value.
QByteArray lineName(const QByteArray& text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end] != ';' && text[end] != ':')
        ++end;
    return text.left(end).trimmed().toUpper();
}

// Properties a component holds once at most (or, for RRULE, that we write
// once): when an edit writes one of them, a line of that name libical could
// not read goes too, or the file would hold two.
bool singleInstance(const QByteArray& name)
{
    static const QSet<QByteArray> names { "SUMMARY", "DESCRIPTION", "LOCATION", "URL", "DTSTART", "DTEND", "DURATION", "DUE", "PRIORITY",
        "STATUS", "COMPLETED", "PERCENT-COMPLETE", "TRANSP", "CLASS", "CREATED", "DTSTAMP", "LAST-MODIFIED", "SEQUENCE", "UID",
        "RECURRENCE-ID", "GEO", "ORGANIZER", "TRIGGER", "ACTION", "REPEAT", "RRULE", "VERSION", "PRODID", "METHOD", "CALSCALE",
        "X-MICROSOFT-CDO-BUSYSTATUS", "X-VANTLE-FLAGGED" };
    return names.contains(name);
}

QByteArray joinedLines(const QList<const TreeLine*>& lines)
{
    QByteArray text;
    for (const TreeLine* l : lines)
        text += l->text;
    return joinCategoryLines(text);
}

QByteArray freshComponent(icalcomponent* component)
{
    const icalcomponent_kind kind = icalcomponent_isa(component);
    // libical writes neither: their names are not kept.
    if (kind == ICAL_NO_COMPONENT || kind == ICAL_X_COMPONENT)
        return {};
    const QByteArray name(icalcomponent_kind_to_string(kind));
    QByteArray text = "BEGIN:" + name + "\r\n";
    const QList<TreeLine> own = treeLines(component);
    QList<const TreeLine*> lines;
    for (const TreeLine& l : own)
        lines << &l;
    text += joinedLines(lines);
    for (icalcomponent* child : componentsOf(component))
        text += freshComponent(child);
    text += "END:" + name + "\r\n";
    return text;
}

// The file's components as its lines nest them. The file itself is node 0.
struct FileNode {
    QByteArray name;
    qsizetype begin = -1; // its BEGIN line; none for the file
    qsizetype end = -1; // its END line; none for the file or when it lacks one
    struct Entry {
        qsizetype line = -1;
        int child = -1;
    };
    QList<Entry> entries;
    icalcomponent* pristine = nullptr; // what it reads as, once aligned
    int origin = -1;
};

class FilePatcher
{
public:
    FilePatcher(const QByteArray& original, Extent extent)
        : m_lines(contentLines(original))
        , m_spellings(static_cast<size_t>(m_lines.size()))
        , m_extent(extent)
        , m_lineEnd(original.contains("\r\n") || !original.contains('\n') ? "\r\n" : "\n")
    {
        buildNodes();
    }

    std::optional<QByteArray> run(icalcomponent* pristine, icalcomponent* edited)
    {
        int calendar = -1;
        for (const FileNode::Entry& e : m_nodes[0].entries) {
            if (e.child >= 0 && m_nodes[static_cast<size_t>(e.child)].name == "VCALENDAR") {
                calendar = e.child;
                break;
            }
        }
        // A bare VEVENT or VTODO was read into a VCALENDAR of our own: the
        // file itself stands for it, and its lines outside the item are not
        // read.
        const bool bare = calendar < 0;
        const int top = bare ? 0 : calendar;
        if (!align(top, pristine, !bare, 0) || originOf(edited) != m_nodes[static_cast<size_t>(top)].origin)
            return std::nullopt;
        if (bare) {
            emitNode(0, edited);
            return m_out;
        }
        for (const FileNode::Entry& e : m_nodes[0].entries) {
            if (e.child == calendar)
                emitNode(calendar, edited);
            else if (m_extent == Extent::wholeFile)
                putVerbatim(e);
        }
        return m_out;
    }

private:
    void buildNodes()
    {
        m_nodes.emplace_back();
        QList<int> open { 0 };
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QByteArray& text = m_lines[i].text;
            // A byte order mark before the first line is not part of its name.
            const QByteArray name = lineName(i == 0 && text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text);
            if (name == "BEGIN") {
                FileNode node;
                node.name = text.mid(text.indexOf(':') + 1).trimmed().toUpper();
                node.begin = i;
                const int index = static_cast<int>(m_nodes.size());
                m_nodes.push_back(std::move(node));
                m_nodes[static_cast<size_t>(open.last())].entries << FileNode::Entry { -1, index };
                open << index;
            } else if (name == "END" && open.size() > 1) {
                m_nodes[static_cast<size_t>(open.last())].end = i;
                open.removeLast();
            } else {
                m_nodes[static_cast<size_t>(open.last())].entries << FileNode::Entry { i, -1 };
            }
        }
    }

    // The TZID a VTIMEZONE node of the file names.
    QByteArray nodeTzid(const FileNode& node) const
    {
        for (const FileNode::Entry& e : node.entries) {
            if (e.line >= 0 && lineName(m_lines[e.line].text) == "TZID") {
                const QByteArray& text = m_lines[e.line].text;
                return text.mid(text.indexOf(':') + 1).trimmed();
            }
        }
        return {};
    }

    // Each child node of `node` with the component of `component` it reads
    // as. libical keeps the other components in the file's order but puts
    // every VTIMEZONE it reads first (the last read leading), wherever the
    // file has it: the zones are paired by the order of their TZIDs, read
    // either way, the rest in order. None when they do not pair.
    std::optional<QList<std::pair<int, icalcomponent*>>> pairedChildren(const FileNode& node, icalcomponent* component) const
    {
        QList<int> zoneNodes;
        QList<int> otherNodes;
        for (const FileNode::Entry& e : node.entries) {
            if (e.child >= 0)
                (m_nodes[static_cast<size_t>(e.child)].name == "VTIMEZONE" ? zoneNodes : otherNodes) << e.child;
        }
        QList<icalcomponent*> zones;
        QList<icalcomponent*> others;
        for (icalcomponent* kid : componentsOf(component))
            (icalcomponent_isa(kid) == ICAL_VTIMEZONE_COMPONENT ? zones : others) << kid;
        if (zones.size() != zoneNodes.size() || others.size() != otherNodes.size())
            return std::nullopt;
        QList<QByteArray> fileIds;
        for (const int zone : std::as_const(zoneNodes))
            fileIds << nodeTzid(m_nodes[static_cast<size_t>(zone)]);
        QList<QByteArray> treeIds;
        for (icalcomponent* zone : std::as_const(zones)) {
            icalproperty* tzid = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
            const char* id = tzid ? icalproperty_get_tzid(tzid) : nullptr;
            treeIds << QByteArray(id ? id : "").trimmed();
        }
        if (fileIds != treeIds) {
            std::reverse(zones.begin(), zones.end());
            std::reverse(treeIds.begin(), treeIds.end());
            if (fileIds != treeIds)
                return std::nullopt;
        }
        QList<std::pair<int, icalcomponent*>> result;
        for (qsizetype k = 0; k < zones.size(); ++k)
            result.append({ zoneNodes[k], zones[k] });
        for (qsizetype k = 0; k < others.size(); ++k)
            result.append({ otherNodes[k], others[k] });
        return result;
    }

    // Pairs each node with the component it reads as, and checks that every
    // property of the component stands on a line of that node and every line
    // there reads as properties of the component (`checkLines`, for all but
    // the file itself).
    bool align(int index, icalcomponent* component, bool checkLines, int depth)
    {
        const int origin = originOf(component);
        if (origin < 0 || m_aligned.contains(origin) || depth > kMaxDepth)
            return false;
        m_aligned.insert(origin);
        FileNode& node = m_nodes[static_cast<size_t>(index)];
        node.pristine = component;
        node.origin = origin;
        const std::optional<QList<std::pair<int, icalcomponent*>>> children = pairedChildren(node, component);
        if (!children)
            return false;
        for (const auto& [child, kid] : *children) {
            const icalcomponent_kind kind = icalcomponent_isa(kid);
            const bool named = kind != ICAL_NO_COMPONENT && kind != ICAL_X_COMPONENT;
            if (named && m_nodes[static_cast<size_t>(child)].name != QByteArray(icalcomponent_kind_to_string(kind)))
                return false;
            if (!align(child, kid, true, depth + 1))
                return false;
        }
        if (!checkLines)
            return true;
        QHash<QByteArray, int> unmatched;
        for (const TreeLine& l : treeLines(component))
            ++unmatched[l.key];
        for (const FileNode::Entry& e : m_nodes[static_cast<size_t>(index)].entries) {
            if (e.line < 0 || m_lines[e.line].text.trimmed().isEmpty())
                continue;
            QList<QByteArray>& spellings = m_spellings[static_cast<size_t>(e.line)];
            spellings = spellingsOf(m_lines[e.line].text);
            for (const QByteArray& s : std::as_const(spellings)) {
                if (--unmatched[s] < 0)
                    return false;
            }
        }
        for (const int left : std::as_const(unmatched)) {
            if (left != 0)
                return false;
        }
        return true;
    }

    void put(const QByteArray& raw)
    {
        if (raw.isEmpty())
            return;
        if (!m_out.isEmpty() && !m_out.endsWith('\n'))
            m_out += m_lineEnd;
        m_out += raw;
    }

    void putFresh(QByteArray text)
    {
        if (m_lineEnd != "\r\n")
            text.replace("\r\n", m_lineEnd);
        put(text);
    }

    void putVerbatim(const FileNode::Entry& entry)
    {
        if (entry.line >= 0) {
            put(m_lines[entry.line].raw);
            return;
        }
        const FileNode& node = m_nodes[static_cast<size_t>(entry.child)];
        put(m_lines[node.begin].raw);
        for (const FileNode::Entry& e : node.entries)
            putVerbatim(e);
        if (node.end >= 0)
            put(m_lines[node.end].raw);
    }

    void emitNode(int index, icalcomponent* edited)
    {
        const FileNode& node = m_nodes[static_cast<size_t>(index)];
        if (node.begin >= 0)
            put(m_lines[node.begin].raw);

        // The properties whose values the edit changed, by name.
        const QList<TreeLine> before = treeLines(node.pristine);
        const QList<TreeLine> after = treeLines(edited);
        QHash<QByteArray, QHash<QByteArray, int>> difference;
        for (const TreeLine& l : before)
            --difference[l.name][l.key];
        for (const TreeLine& l : after)
            ++difference[l.name][l.key];
        QSet<QByteArray> changed;
        for (auto it = difference.cbegin(); it != difference.cend(); ++it) {
            for (const int delta : it.value()) {
                if (delta != 0) {
                    changed.insert(it.key());
                    break;
                }
            }
        }

        // Each line of a changed name stays when every property it reads as
        // is still there; the rest of that name is written where the first
        // line that goes stood, else after the last that stays, else at the
        // end of the component's properties.
        struct Plan {
            QHash<QByteArray, int> available; // the edited tree's properties no kept line covers
            qsizetype firstDropped = -1;
            qsizetype lastKept = -1;
        };
        QHash<QByteArray, Plan> plans;
        for (const TreeLine& l : after) {
            if (changed.contains(l.name))
                ++plans[l.name].available[l.key];
        }
        QSet<qsizetype> dropped;
        for (const FileNode::Entry& e : node.entries) {
            if (e.line < 0)
                continue;
            const QByteArray name = lineName(m_lines[e.line].text);
            if (!changed.contains(name))
                continue;
            Plan& plan = plans[name];
            const QList<QByteArray>& spellings = m_spellings[static_cast<size_t>(e.line)];
            bool keep = false;
            if (spellings.isEmpty()) {
                keep = !singleInstance(name);
            } else if (name != "CATEGORIES") { // the tags are written as one list
                QHash<QByteArray, int> wanted;
                for (const QByteArray& s : spellings)
                    ++wanted[s];
                keep = true;
                for (auto it = wanted.cbegin(); it != wanted.cend() && keep; ++it)
                    keep = plan.available.value(it.key()) >= it.value();
                if (keep) {
                    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
                        plan.available[it.key()] -= it.value();
                }
            }
            if (keep) {
                plan.lastKept = e.line;
            } else {
                dropped.insert(e.line);
                if (plan.firstDropped < 0)
                    plan.firstDropped = e.line;
            }
        }
        QHash<qsizetype, QList<QByteArray>> writtenAt; // in place of a dropped line
        QHash<qsizetype, QList<QByteArray>> writtenAfter;
        QList<QByteArray> writtenAtEnd;
        QSet<QByteArray> placed;
        for (const TreeLine& l : after) {
            if (!changed.contains(l.name) || placed.contains(l.name))
                continue;
            placed.insert(l.name);
            Plan& plan = plans[l.name];
            QList<const TreeLine*> lines;
            for (const TreeLine& candidate : after) {
                if (candidate.name == l.name && plan.available.value(candidate.key) > 0) {
                    --plan.available[candidate.key];
                    lines << &candidate;
                }
            }
            if (lines.isEmpty())
                continue;
            const QByteArray text = joinedLines(lines);
            if (plan.firstDropped >= 0)
                writtenAt[plan.firstDropped] << text;
            else if (plan.lastKept >= 0)
                writtenAfter[plan.lastKept] << text;
            else
                writtenAtEnd << text;
        }

        // Components: those read from the file stay where they stood, or go
        // when the edit removed them; new ones follow the component they
        // follow in the tree, or end the component.
        QSet<int> own;
        for (const FileNode::Entry& e : node.entries) {
            if (e.child >= 0)
                own.insert(m_nodes[static_cast<size_t>(e.child)].origin);
        }
        QHash<int, icalcomponent*> kept;
        QHash<int, QList<icalcomponent*>> newBefore;
        QList<icalcomponent*> pending;
        for (icalcomponent* c : componentsOf(edited)) {
            const int origin = originOf(c);
            if (own.contains(origin) && !kept.contains(origin)) {
                kept.insert(origin, c);
                newBefore.insert(origin, pending);
                pending.clear();
            } else {
                pending << c;
            }
        }

        bool propertiesEnded = false;
        auto endProperties = [&] {
            if (propertiesEnded)
                return;
            propertiesEnded = true;
            for (const QByteArray& text : std::as_const(writtenAtEnd))
                putFresh(text);
        };
        for (const FileNode::Entry& e : node.entries) {
            if (e.line >= 0) {
                for (const QByteArray& text : writtenAt.value(e.line))
                    putFresh(text);
                if (!dropped.contains(e.line))
                    put(m_lines[e.line].raw);
                for (const QByteArray& text : writtenAfter.value(e.line))
                    putFresh(text);
                continue;
            }
            endProperties();
            const int origin = m_nodes[static_cast<size_t>(e.child)].origin;
            for (icalcomponent* c : newBefore.value(origin))
                putFresh(freshComponent(c));
            if (icalcomponent* c = kept.value(origin))
                emitNode(e.child, c);
        }
        endProperties();
        for (icalcomponent* c : std::as_const(pending))
            putFresh(freshComponent(c));
        if (node.end >= 0)
            put(m_lines[node.end].raw);
    }

    QList<ContentLine> m_lines;
    std::vector<QList<QByteArray>> m_spellings; // per line, once aligned
    std::vector<FileNode> m_nodes;
    QSet<int> m_aligned;
    Extent m_extent;
    QByteArray m_lineEnd;
    QByteArray m_out;
};

} // namespace

QList<icalproperty*> propertiesOf(icalcomponent* component, icalproperty_kind kind)
{
    QList<icalproperty*> result;
    for (icalproperty* p = icalcomponent_get_first_property(component, kind); p; p = icalcomponent_get_next_property(component, kind))
        result << p;
    return result;
}

QList<icalcomponent*> componentsOf(icalcomponent* component, icalcomponent_kind kind)
{
    QList<icalcomponent*> result;
    for (icalcomponent* c = icalcomponent_get_first_component(component, kind); c; c = icalcomponent_get_next_component(component, kind))
        result << c;
    return result;
}

void markOrigins(icalcomponent* root)
{
    int next = 0;
    std::vector<icalcomponent*> stack { root };
    while (!stack.empty()) {
        icalcomponent* c = stack.back();
        stack.pop_back();
        icalproperty* mark = icalproperty_new_x(QByteArray::number(next++).constData());
        icalproperty_set_x_name(mark, kOriginName);
        icalcomponent_add_property(c, mark);
        const QList<icalcomponent*> kids = componentsOf(c);
        for (auto it = kids.crbegin(); it != kids.crend(); ++it)
            stack.push_back(*it);
    }
}

void forgetOrigins(icalcomponent* component)
{
    for (icalproperty* p : propertiesOf(component, ICAL_X_PROPERTY)) {
        if (isOrigin(p)) {
            icalcomponent_remove_property(component, p);
            icalproperty_free(p);
        }
    }
    for (icalcomponent* child : componentsOf(component))
        forgetOrigins(child);
}

std::optional<QByteArray> patchedText(const QByteArray& original, icalcomponent* pristine, icalcomponent* edited, Extent extent)
{
    return FilePatcher(original, extent).run(pristine, edited);
}

QByteArray freshText(icalcomponent* root)
{
    return freshComponent(root);
}

} // namespace vantle::ical
