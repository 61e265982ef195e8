import QtQuick
import ZmKit
import App

// The tab's small note: 12-point mono in the muted ink.
ZmLabel {
    textStyle: Zm.theme.mono(12, Zm.theme.surfaces.inkMuted, 1.3)
}
