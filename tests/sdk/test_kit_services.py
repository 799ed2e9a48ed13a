"""The service controls from the kit: file dialogs opened by a one-shot "state", uploads,
typed results and progress, haptic and announcement methods, Markdown's wire names."""

import asyncio
import json

import dorvo
from sdk_harness import serving


async def test_file_dialogs_open_by_state_and_answer_with_typed_results(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        results: asyncio.Queue = asyncio.Queue()
        picker = dorvo.FilePicker(on_result=results.put_nowait)
        page.overlay.append(picker)
        page.update()
        await client.recv_tree_change()

        picker.pick_files(allowed_extensions=["md", "txt"], allow_multiple=True, dialog_title="Notes")
        action, payload = await client.recv_tree_change()
        sent = payload["props"][0]
        assert action == "updateControlProps" and sent["i"] == picker.id
        assert (sent["state"], sent["allowedextensions"], sent["allowmultiple"], sent["dialogtitle"]) == (
            "pickFiles", '["md","txt"]', "true", "Notes")

        # The client clears "state" when the dialog closes, then reports the result.
        client.write_back(picker.id, state="")
        client.event(picker.id, "result", json.dumps(
            {"path": None, "files": [{"name": "a.md", "path": "/n/a.md", "size": 12}]}))
        event = await results.get()
        assert isinstance(event, dorvo.FilePickerResultEvent) and event.path is None
        assert event.files == [dorvo.FilePickerFile("a.md", "/n/a.md", 12)]
        assert picker.state is None  # "" clears a property

        picker.save_file(file_name="notes.md")  # the same one-shot opens another dialog
        sent = (await client.recv_tree_change())[1]["props"][0]
        assert (sent["state"], sent["filename"]) == ("saveFile", "notes.md")
        client.event(picker.id, "result", json.dumps({"path": None, "files": None}))
        cancelled = await results.get()
        assert cancelled.path is None and cancelled.files is None


async def test_uploads_are_sent_as_json_and_report_typed_progress(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        progress: asyncio.Queue = asyncio.Queue()
        picker = dorvo.FilePicker(on_upload=progress.put_nowait)
        page.overlay.append(picker)
        page.update()
        await client.recv_tree_change()

        picker.upload([dorvo.FilePickerUploadFile("a.md", "/upload/a.md"),
                       dorvo.FilePickerUploadFile("b.md", "https://files.example/b", method="POST")])
        sent = (await client.recv_tree_change())[1]["props"][0]
        assert json.loads(sent["upload"]) == [
            {"name": "a.md", "upload_url": "/upload/a.md", "method": "PUT"},
            {"name": "b.md", "upload_url": "https://files.example/b", "method": "POST"}]

        for data in ({"file_name": "a.md", "progress": 0.5, "error": None},
                     {"file_name": "b.md", "progress": None, "error": "Upload endpoint returned code 500: no"}):
            client.event(picker.id, "upload", json.dumps(data))
        half, failed = await progress.get(), await progress.get()
        assert (half.file_name, half.progress, half.error) == ("a.md", 0.5, None)
        assert (failed.file_name, failed.progress, failed.error) == (
            "b.md", None, "Upload endpoint returned code 500: no")


async def test_haptic_and_announcement_methods_reach_their_control(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        haptic, speech = dorvo.HapticFeedback(), dorvo.SemanticsService()
        page.overlay.extend([haptic, speech])
        page.update()
        await client.recv_tree_change()
        await haptic.heavy_impact()
        await haptic.vibrate()
        await speech.announce_message("Saved", assertiveness="assertive")
        calls = [(await client.recv())[1] for _ in range(3)]
        assert [(c["controlId"], c["methodName"], c["arguments"]) for c in calls] == [
            (haptic.id, "heavy_impact", {}),
            (haptic.id, "vibrate", {}),
            (speech.id, "announce_message", {"message": "Saved", "rtl": "false", "assertiveness": "assertive"}),
        ]


def test_markdown_and_shake_detector_use_the_client_names():
    md = dorvo.Markdown("# Notes", extension_set=dorvo.MarkdownExtensionSet.GITHUB_WEB, code_theme="github",
                        code_style=dorvo.TextStyle(size=13), selectable=True, auto_follow_links=True,
                        auto_follow_links_target="_blank")
    assert md.props["value"] == "# Notes" and md.props["extensionset"] == "gitHubWeb"
    assert {"codetheme", "codestyle", "selectable", "autofollowlinks", "autofollowlinkstarget"} <= set(md.props)
    shake = dorvo.ShakeDetector(minimum_shake_count=3, shake_threshold_gravity=2.5)
    assert shake.props == {"minimumshakecount": "3", "shakethresholdgravity": "2.5"}
