#pragma once

#include "vCardProperty.h"

#include <QByteArray>
#include <QList>
#include <QString>

class vCard;
using vCardList = QList<vCard>;

// One contact card: its properties in insertion order. Reads and writes the
// card text of versions 2.1 and 3.0.
class vCard
{
public:
    vCard();
    vCard(const vCard& other);
    explicit vCard(const vCardPropertyList& properties);
    virtual ~vCard();

    vCard& operator=(const vCard& other);

    void addProperty(const vCardProperty& property);
    void addProperties(const vCardPropertyList& properties);
    vCardPropertyList properties() const;
    int count() const;

    // The first property of that name. Strict: with exactly these parameters
    // in this order; otherwise with each of these parameters among its own.
    // An empty property when none matches.
    vCardProperty property(const QString& name, const vCardParamList& params = vCardParamList(),
                           bool strict = false) const;
    bool contains(const QString& name, const vCardParamList& params = vCardParamList(), bool strict = false) const;
    // Whether a property has the same name and values.
    bool contains(const vCardProperty& property) const;

    bool isValid() const;

    // The card text, lines joined by "\n"; empty for an unknown version.
    QByteArray toByteArray(int version = vCardParam::Version21) const;
    // Writes the version-2.1 text; true only when the whole file was written.
    bool saveToFile(const QString& fileName) const;

    // Every complete card of the text, in order.
    static vCardList fromByteArray(const QByteArray& data);
    // The cards of the file; none when it cannot be read.
    static vCardList fromFile(const QString& fileName);

private:
    const vCardProperty* find(const QString& name, const vCardParamList& params, bool strict) const;

    vCardPropertyList m_properties;
};
