#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vantle {

// One text made ready for matching: lower-cased scalar by scalar, cut into
// user-perceived characters, each kept in its canonical composition so a
// precomposed letter equals its decomposed form. Building one is the costly
// part of a match, so callers that match many queries against the same texts
// (the palette, a keystroke at a time) build them once and keep them.
class FuzzyTarget
{
public:
    FuzzyTarget() = default;
    explicit FuzzyTarget(const QString& text);

    // The number of characters after lower-casing.
    [[nodiscard]] qsizetype length() const { return m_unitPerCharacter ? m_folded.size() : m_bounds.size() - 1; }
    [[nodiscard]] bool isEmpty() const { return length() == 0; }

private:
    friend class FuzzyMatcher;
    [[nodiscard]] QStringView character(qsizetype index) const;

    QString m_folded;
    // Start of every character in m_folded and its end; unused while every
    // character is one code unit.
    QList<qsizetype> m_bounds { 0 };
    // Every character one code unit (ASCII, most Latin, Greek, Cyrillic and
    // CJK text): characters are compared unit by unit.
    bool m_unitPerCharacter = true;
};

// A case-insensitive subsequence score that rewards a match on the first
// character, runs of consecutive matches and matches that begin a word (after
// a space or a hyphen), and costs one point per character left over. Pure;
// any thread.
class FuzzyMatcher
{
public:
    FuzzyMatcher() = delete;

    // None when the target does not hold the query's characters in order.
    [[nodiscard]] static std::optional<qint64> score(const QString& query, const QString& target);
    [[nodiscard]] static std::optional<qint64> score(const FuzzyTarget& query, const FuzzyTarget& target);

    // Positions of the matching targets, best first; equal scores keep their
    // input order. An empty query keeps every position in order.
    [[nodiscard]] static QList<qsizetype> rank(const QString& query, const QList<FuzzyTarget>& targets);

    // The matching items, best first, by the text each gives.
    template<class Item, class Text> [[nodiscard]] static QList<Item> rank(const QString& query, const QList<Item>& items, Text text)
    {
        if (query.isEmpty())
            return items;
        QList<FuzzyTarget> targets;
        targets.reserve(items.size());
        for (const Item& item : items)
            targets.append(FuzzyTarget(text(item)));
        QList<Item> ranked;
        for (const qsizetype position : rank(query, targets))
            ranked.append(items[position]);
        return ranked;
    }
};

} // namespace vantle
