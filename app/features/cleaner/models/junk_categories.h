#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <set>

#include "features/cleaner/models/scan_category.h"

namespace zt::app::cleaner {

// The stage of a junk scan a category belongs to; the order is the scan order.
enum class JunkPhase { system, user, developer, apps, downloads };

// How careful the user should be with a found item; decides the default selection.
enum class DeletionRisk { safe, moderate, caution };

enum class ScanPreset { quick, standard, deep };

enum class ScanStatus { idle, scanning, complete, error };

// The platform the application runs on, decided once at run time.
enum class HostPlatform { macos, windows, linuxDesktop };

HostPlatform currentHostPlatform();

// A set of categories that iterates in enumeration order.
using CategorySet = std::set<ScanCategory>;

// The name the core, the preferences and the result records use for a category.
QString categoryIdentifier(ScanCategory category);
std::optional<ScanCategory> categoryFromIdentifier(const QString& identifier);

JunkPhase phaseOf(ScanCategory category);
bool isDefaultEnabled(ScanCategory category);
bool isAvailableOn(ScanCategory category, HostPlatform platform);
bool isAvailableOnCurrentPlatform(ScanCategory category);

// Whether a junk scan can cover the category here (browser data has its own tab).
bool junkScannable(ScanCategory category);

// 0 is safe, 1 moderate, anything else caution.
DeletionRisk riskFromByte(quint8 risk);

// The categories of a preset on the current platform.
CategorySet categoriesFor(ScanPreset preset);
// The categories enabled before the user picks a preset.
CategorySet initialEnabledCategories();
// The categories in scan order: by phase, then by enumeration order.
QList<ScanCategory> inPhaseOrder(const CategorySet& categories);

}  // namespace zt::app::cleaner
