#pragma once

#include "vCard/vCard.h"

#include <QByteArray>
#include <QString>

// What the card reader makes of any text must survive the writer: every card
// written at either version reads back with the same cards, properties and
// values, its names in upper case, and writing that again gives the same text.
// Returns what broke, or an empty text.
inline QString vCardRoundTripFault(const QByteArray& data)
{
    const vCardList cards = vCard::fromByteArray(data);
    for (int version : {int(vCardParam::Version21), int(vCardParam::Version30)}) {
        QByteArray written;
        for (const vCard& card : cards)
            written += card.toByteArray(version) + '\n';
        const vCardList again = vCard::fromByteArray(written);
        if (again.size() != cards.size())
            return QStringLiteral("version %1: %2 cards read back as %3").arg(version).arg(cards.size()).arg(again.size());
        QByteArray rewritten;
        for (int c = 0; c < cards.size(); ++c) {
            const vCardPropertyList before = cards.at(c).properties();
            const vCardPropertyList after = again.at(c).properties();
            if (before.size() != after.size())
                return QStringLiteral("version %1, card %2: %3 properties read back as %4")
                    .arg(version).arg(c).arg(before.size()).arg(after.size());
            for (int p = 0; p < before.size(); ++p) {
                if (after.at(p).name() != before.at(p).name().toUpper())
                    return QStringLiteral("version %1, card %2: name %3 read back as %4")
                        .arg(version).arg(c).arg(before.at(p).name(), after.at(p).name());
                if (after.at(p).values() != before.at(p).values())
                    return QStringLiteral("version %1, card %2: values of %3 changed")
                        .arg(version).arg(c).arg(before.at(p).name());
            }
            rewritten += again.at(c).toByteArray(version) + '\n';
        }
        if (rewritten != written)
            return QStringLiteral("version %1: writing what was read back changed the text").arg(version);
    }
    return QString();
}
