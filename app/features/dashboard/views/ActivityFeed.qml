import QtQuick
import ZmKit
import App

// What the application has done for the user, newest first: five entries, or all of them
// after "Show All".
Column {
    id: root
    objectName: "dashboard.feed"
    spacing: 2

    ZmLabel {
        visible: Dashboard.feedEmpty
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        topPadding: 12
        bottomPadding: 12
        text: Dashboard.noActivity
        textStyle: Zm.theme.bodyMedium
        color: Zm.theme.onSurfaceVariant
    }
    Repeater {
        model: Dashboard.feed
        delegate: ActivityItem { width: root.width }
    }
    TarvoButton {
        objectName: "dashboard.feed.toggle"
        visible: Dashboard.feedToggle !== ""
        kind: "text"
        text: Dashboard.feedToggle
        onClicked: Dashboard.toggleFeed()
    }
}
