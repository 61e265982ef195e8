import QtQuick
import QtQuick.Templates as T
import ZmKit

// A tooltip in the look of the theme in force, placed above its item, or beside it on the
// right where what stands above matters (a row of a narrow column among others). Declare it
// inside the item it explains and bind `visible`.
T.ToolTip {
    id: root
    objectName: "zm-tool-tip"
    readonly property var c: Zm.theme.components
    property bool besideRight: false
    Zm.theme: parent ? parent.Zm.theme : ZmThemes.fallback

    x: !parent ? 0 : besideRight ? parent.width + 6 : (parent.width - implicitWidth) / 2
    y: besideRight ? (parent ? (parent.height - implicitHeight) / 2 : 0) : -implicitHeight - 6
    delay: c.tooltipDelay
    timeout: c.tooltipTimeout
    leftPadding: c.tooltipPaddingH
    rightPadding: c.tooltipPaddingH
    topPadding: c.tooltipPaddingV
    bottomPadding: c.tooltipPaddingV
    implicitWidth: Math.min(360, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: ZmLabel {
        text: root.text
        textStyle: root.c.tooltipTextStyle
        color: root.c.tooltipText
        wrapMode: Text.Wrap
    }
    background: Item {
        Rectangle {
            x: 0; y: 3
            width: parent.width; height: parent.height
            radius: DesktopTokens.borderRadiusSm
            color: root.c.tooltipShadow
            opacity: 0.5
        }
        Rectangle {
            anchors.fill: parent
            radius: DesktopTokens.borderRadiusSm
            color: root.c.tooltipBox
        }
    }
}
