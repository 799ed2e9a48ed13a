"""What the non-visual service controls do when asked: open file dialogs and upload the picked
files, give haptic feedback, speak to assistive technologies.

These are the bases of the generated classes FilePicker, HapticFeedback and SemanticsService.
"""

from __future__ import annotations

from typing import Any, Iterable

from .flow import Sent
from .typed import TypedControl
from .values import FilePickerFileType, FilePickerUploadFile


class FilePickerActions(TypedControl):
    """Opens a dialog by setting "state" (the client clears it when the dialog closes, and
    answers with a "result" event) and uploads picked files by setting "upload"."""

    # "state" is a one-shot trigger: the client clears it when the dialog closes, so the same
    # dialog can be opened again by setting it once more.
    def _open(self, state: str, options: dict[str, Any]) -> Sent:
        for name, value in options.items():
            if value is not None:
                setattr(self, name, value)
        setattr(self, "state", state)
        return self.update()

    def pick_files(self, *, dialog_title: str | None = None, initial_directory: str | None = None,
                   file_type: FilePickerFileType | None = None,
                   allowed_extensions: list[str] | None = None, allow_multiple: bool | None = None) -> Sent:
        """Opens the open-file dialog; `on_result` receives the picked files."""
        return self._open("pickFiles", {"dialog_title": dialog_title, "initial_directory": initial_directory,
                                        "file_type": file_type, "allowed_extensions": allowed_extensions,
                                        "allow_multiple": allow_multiple})

    def save_file(self, *, dialog_title: str | None = None, file_name: str | None = None,
                  initial_directory: str | None = None, file_type: FilePickerFileType | None = None,
                  allowed_extensions: list[str] | None = None) -> Sent:
        """Opens the save dialog; `on_result` receives the chosen path."""
        return self._open("saveFile", {"dialog_title": dialog_title, "file_name": file_name,
                                       "initial_directory": initial_directory, "file_type": file_type,
                                       "allowed_extensions": allowed_extensions})

    def get_directory_path(self, *, dialog_title: str | None = None,
                           initial_directory: str | None = None) -> Sent:
        """Opens the folder dialog; `on_result` receives the chosen folder's path."""
        return self._open("getDirectoryPath", {"dialog_title": dialog_title,
                                               "initial_directory": initial_directory})

    def upload(self, files: Iterable[FilePickerUploadFile]) -> Sent:
        """Uploads picked files, one after another; `on_upload` receives their progress."""
        self["upload"] = list(files)
        return self.update()


class HapticFeedbackActions(TypedControl):
    """Haptic feedback, where the device has it (a desktop has none: the calls do nothing)."""

    async def heavy_impact(self) -> None:
        await self.invoke_method("heavy_impact", wait_for_result=False)

    async def medium_impact(self) -> None:
        await self.invoke_method("medium_impact", wait_for_result=False)

    async def light_impact(self) -> None:
        await self.invoke_method("light_impact", wait_for_result=False)

    async def vibrate(self) -> None:
        await self.invoke_method("vibrate", wait_for_result=False)


class SemanticsServiceActions(TypedControl):
    """Announcements to assistive technologies."""

    async def announce_message(self, message: str, *, rtl: bool = False,
                               assertiveness: str = "polite") -> None:
        """Speaks `message` now: "polite" waits for the current speech, "assertive" interrupts."""
        await self.invoke_method("announce_message", {"message": message, "rtl": "true" if rtl else "false",
                                                      "assertiveness": assertiveness}, wait_for_result=False)

    async def announce_tooltip(self, message: str) -> None:
        await self.invoke_method("announce_tooltip", {"message": message}, wait_for_result=False)
