"""Uploader: pick files with the desktop's file dialog and upload them, each with a progress bar.

"Pick files" opens the open dialog (several files at once); "Upload" sends them one after another
to a small HTTP server this example runs on 127.0.0.1 (or to UPLOAD_URL, which must end with "/"),
which stores them in the folder shown at the top ("Change folder" picks another with the folder
dialog). A failed upload shows its error under the file.

UPLOADER_THEME=dark shows the dark theme.
"""

import os
import tempfile
from pathlib import Path
from urllib.parse import quote

import dorvo
from dorvo import (AppBar, Column, Container, ElevatedButton, FilePicker, FilePickerFile, FilePickerResultEvent,
                   FilePickerUploadEvent, FilePickerUploadFile, Icon, ListTile, ListView, OutlinedButton, Row,
                   Stack, Text, ThemeMode, View)

from receiver import Receiver

BAR_WIDTH = 240


def human_size(size: int) -> str:
    for unit in ("bytes", "KiB", "MiB", "GiB"):
        if size < 1024 or unit == "GiB":
            return f"{size} {unit}" if unit == "bytes" else f"{size:.1f} {unit}"
        size /= 1024  # type: ignore[assignment]
    return str(size)


class FileRow:
    """One picked file: its name and size, a progress bar and what became of its upload."""

    def __init__(self, file: FilePickerFile) -> None:
        self.file = file
        self.fill = Container(width=0, height=6, bgcolor="primary", border_radius=3)
        self.state = Text("Ready", size=12, color="onSurfaceVariant")
        bar = Container(Stack([self.fill]), width=BAR_WIDTH, height=6, bgcolor="surfaceVariant",
                        border_radius=3, tooltip=f"Upload of {file.name}")
        self.tile = ListTile(leading=Icon("description"), title=Text(file.name),
                             subtitle=Column([Text(human_size(file.size), size=12), bar, self.state], spacing=4))

    def show(self, event: FilePickerUploadEvent[FilePicker]) -> None:
        if event.error is not None:
            self.state.value, self.state.color = event.error, "error"
        elif event.progress is not None:
            self.fill.width = BAR_WIDTH * event.progress
            self.state.value = "Uploaded" if event.progress >= 1 else f"{event.progress:.0%}"


def main(page: dorvo.Page) -> None:
    page.title = "Uploader"
    page.theme_mode = ThemeMode(os.environ.get("UPLOADER_THEME", "light"))
    folder = {"path": Path(tempfile.gettempdir()) / "dorvo-uploads"}
    receiver = Receiver(folder["path"])
    target = os.environ.get("UPLOAD_URL") or receiver.url
    rows: dict[str, FileRow] = {}

    where = Text(f"Files go to {folder['path']}", size=13, color="onSurfaceVariant", selectable=True)
    listing = ListView(spacing=0, expand=True)
    upload_button = ElevatedButton("Upload", icon="cloud_upload", disabled=True)

    def picked(e: FilePickerResultEvent[FilePicker]) -> None:
        if e.files is not None:  # None: the dialog was cancelled
            rows.clear()
            rows.update({f.name: FileRow(f) for f in e.files})
            listing.controls = [row.tile for row in rows.values()]
            upload_button.disabled = not rows
        elif e.path is not None:  # the folder dialog
            folder["path"] = Path(e.path)
            receiver.folder = folder["path"]
            where.value = f"Files go to {e.path}"
        page.update()

    def progressed(e: FilePickerUploadEvent[FilePicker]) -> None:
        row = rows.get(e.file_name)
        if row is not None:
            row.show(e)
            page.update()

    picker = FilePicker(on_result=picked, on_upload=progressed)
    page.overlay.append(picker)

    def upload(e: dorvo.ControlEvent) -> None:
        upload_button.disabled = True
        picker.upload([FilePickerUploadFile(name, target + quote(name)) for name in rows])
        page.update()

    upload_button.on_click = upload
    page.views = [View("/", [Column([
        Row([ElevatedButton("Pick files", icon="folder_open",
                            on_click=lambda e: picker.pick_files(allow_multiple=True, dialog_title="Files to upload")),
             upload_button,
             OutlinedButton("Change folder",
                            on_click=lambda e: picker.get_directory_path(dialog_title="Store uploads in",
                                                                         initial_directory=str(folder["path"])))],
            spacing=12),
        where,
        listing,
    ], expand=True, spacing=12)], appbar=AppBar(Text("Uploader")))]
    page.update()


if __name__ == "__main__":
    dorvo.app(main)
