#pragma once

#include <QStringList>
#include <QVariant>
#include <optional>

namespace zt::app {

// Reading a stored value as one type. The settings file keeps texts, so a text that reads
// wholly as the wanted type counts; anything else is the wrong type (no value).
std::optional<bool> boolFromStored(const QVariant& value);
std::optional<int> intFromStored(const QVariant& value);
std::optional<double> doubleFromStored(const QVariant& value);
std::optional<QString> stringFromStored(const QVariant& value);
// A one-element list reads back from the settings file as a text: it counts as that list.
std::optional<QStringList> listFromStored(const QVariant& value);

}  // namespace zt::app
