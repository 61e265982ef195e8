import QtQuick
import ZmKit
import App

// The results: the category list on the left, the files of the active category on the right.
Item {
    id: root
    objectName: "cleaner.junk.results"

    AppCard {
        id: categories
        width: 300
        height: parent.height
        padding: 0
        CategoryList {
            anchors.fill: parent
            list: Cleaner.junkTab.categoryList
        }
    }
    AppCard {
        x: categories.width + 16
        width: parent.width - x
        height: parent.height
        padding: 0
        FileDetailPanel {
            anchors.fill: parent
            panel: Cleaner.junkTab.fileDetailPanel
        }
    }
}
