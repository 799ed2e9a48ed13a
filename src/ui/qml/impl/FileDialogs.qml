import QtQuick
import QtQuick.Dialogs

// The file picker's dialogs: open files, save a file, choose a folder. They are the desktop's
// own where the platform offers them (GTK or the desktop portal), else Qt's built-in ones, and
// modal to the window. The behaviour writes what to show, then raises `request`; each answer
// comes back through `closed`, tagged with the request it answers.
Item {
    id: root

    property int kind: 0  // 0: open files, 1: save a file, 2: choose a folder
    property bool multiple: false
    property string title: ""
    property url folder
    property url proposedFile  // save dialogs: the folder and name offered
    property var nameFilters: []
    property int request: 0

    property int answered: 0
    property bool accepted: false
    property var chosen: []
    signal closed()

    function finish(asked: int, ok: bool, urls: var) {
        answered = asked
        accepted = ok
        chosen = urls
        closed()
    }

    onRequestChanged: {
        files.close()
        folders.close()
        const asked = root.request
        if (root.kind === 2) {
            folders.asked = asked
            if (root.folder.toString() !== "")
                folders.currentFolder = root.folder
            folders.open()
            return
        }
        files.asked = asked
        files.fileMode = root.kind === 1 ? FileDialog.SaveFile
                                         : root.multiple ? FileDialog.OpenFiles : FileDialog.OpenFile
        files.nameFilters = root.nameFilters
        if (root.folder.toString() !== "")
            files.currentFolder = root.folder
        if (root.kind === 1 && root.proposedFile.toString() !== "")
            files.selectedFile = root.proposedFile
        files.open()
    }

    // The window is named explicitly: the skin is made before it is placed in the window, and a
    // dialog that found no window when it was completed has nowhere to show Qt's built-in look.
    FileDialog {
        id: files
        property int asked: 0
        parentWindow: root.Window.window
        title: root.title
        onAccepted: root.finish(files.asked, true,
                                files.fileMode === FileDialog.OpenFiles ? files.selectedFiles : [files.selectedFile])
        onRejected: root.finish(files.asked, false, [])
    }

    FolderDialog {
        id: folders
        property int asked: 0
        parentWindow: root.Window.window
        title: root.title
        onAccepted: root.finish(folders.asked, true, [folders.selectedFolder])
        onRejected: root.finish(folders.asked, false, [])
    }
}
