import QtQuick
import ZmKit
import App

// The mission log: the activity feed in a card.
TarvoCard {
    objectName: "dashboard.missionLog"
    title: Dashboard.missionLogTitle
    ActivityFeed { width: parent.width }
}
