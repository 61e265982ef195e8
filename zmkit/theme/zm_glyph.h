#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace zt::kit {

// The glyphs of the bundled line-icon font by name, each the code point the font draws it
// at. QML reads them as ZmGlyph.Name; C++ as ZmGlyph::Name, which converts to the int
// code point that ZmIcon and the controls' `icon` properties take. Add a name here when
// a view needs a glyph that is not listed yet.
namespace ZmGlyph {
Q_NAMESPACE
QML_ELEMENT
enum Value {
  Activity = 0xE038,
  AlertOctagon = 0xE127,
  AlertTriangle = 0xE193,
  AppWindow = 0xE426,
  Archive = 0xE041,
  ArrowDownWideNarrow = 0xE047,
  ArrowRight = 0xE049,
  ArrowUpNarrowWide = 0xE04C,
  Bot = 0xE1BB,
  Check = 0xE06C,
  CheckCircle2 = 0xE226,
  ChevronDown = 0xE06D,
  ChevronLeft = 0xE06E,
  ChevronRight = 0xE06F,
  ChevronsLeft = 0xE072,
  ChevronsRight = 0xE073,
  Circle = 0xE076,
  Cloud = 0xE088,
  CloudDownload = 0xE089,
  Code = 0xE093,
  Container = 0xE4D5,
  Copy = 0xE09E,
  Disc = 0xE0AF,
  Download = 0xE0B2,
  File = 0xE0C0,
  FileClock = 0xE315,
  FileCode = 0xE0C3,
  FileDown = 0xE318,
  FileText = 0xE0CC,
  FilterX = 0xE3B5,
  Folder = 0xE0D7,
  Globe = 0xE0E8,
  HardDrive = 0xE0ED,
  Image = 0xE0F6,
  Info = 0xE0F9,
  Languages = 0xE0FE,
  Layers2 = 0xE52A,
  Layers3 = 0xE529,
  LayoutDashboard = 0xE1C1,
  LayoutGrid = 0xE0FF,
  Mail = 0xE10F,
  Minus = 0xE11C,
  Monitor = 0xE11D,
  Package = 0xE129,
  Palette = 0xE1DD,
  Puzzle = 0xE29C,
  RefreshCw = 0xE145,
  ScanLine = 0xE258,
  ScrollText = 0xE45F,
  Search = 0xE151,
  SearchX = 0xE4AD,
  Settings = 0xE154,
  ShieldCheck = 0xE1FF,
  Smartphone = 0xE163,
  Sparkles = 0xE412,
  Square = 0xE167,
  Terminal = 0xE181,
  Trash2 = 0xE18E,
  Type = 0xE198,
  Wifi = 0xE1AE,
  Wrench = 0xE1B1,
  X = 0xE1B2,
  Zap = 0xE1B4,
};
Q_ENUM_NS(Value)
}  // namespace ZmGlyph

}  // namespace zt::kit
