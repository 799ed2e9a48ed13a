"""The notes the viewer starts with."""

NOTES: list[tuple[str, str]] = [
    ("Welcome", """# Welcome to Notes

Notes are written in **Markdown**: *emphasis*, **strong**, ~~struck out~~, `inline code` and
[links](https://example.org/notes "Notes home").

> Tip: pick a code theme in the top bar; the code below changes its colours.

## What is in this note

1. Lists, ordered and
2. unordered
   - with nesting
   - and `code`
3. A task list:

- [x] write the viewer
- [ ] add search

| Feature | Status | Since |
|:--------|:------:|------:|
| Tables | done | 0.1 |
| Images | done | 0.1 |
| Code | coloured | 0.2 |

---

![A diagram of the viewer](diagram.svg)
"""),
    ("Python snippets", """# Python snippets

A coroutine that retries:

```python
import asyncio


async def retry(call, attempts: int = 3, delay: float = 0.5):
    \"\"\"Runs `call` until it succeeds, waiting longer each time.\"\"\"
    for attempt in range(attempts):
        try:
            return await call()
        except ConnectionError as error:
            if attempt == attempts - 1:
                raise
            await asyncio.sleep(delay * 2 ** attempt)  # back off
```

Dataclasses keep records short:

```python
from dataclasses import dataclass, field

@dataclass(frozen=True)
class Note:
    title: str
    tags: list[str] = field(default_factory=list)
```
"""),
    ("C++ and JSON", """# C++ and JSON

```cpp
#include <string>
#include <vector>

// Joins words with a separator.
std::string join(const std::vector<std::string>& words, char separator) {
  std::string out;
  for (const auto& word : words) {
    if (!out.empty()) out += separator;
    out += word;
  }
  return out;
}
```

The settings file:

```json
{
  "theme": "dark",
  "fontSize": 14,
  "recent": ["notes.md", "todo.md"],
  "autosave": true
}
```

A shell line: `git log --oneline | head`, and a block:

```bash
for f in *.md; do
  echo "$f: $(wc -l < "$f") lines"
done
```
"""),
    ("Links", """# Links

- [The project's page](https://example.org/dorvo)
- [Another note](note:Welcome) opens inside the viewer
- A bare address: https://example.org/autolink

Clicking a link shows it in the status line. With *Open links* switched on, addresses open in
the browser as well.
"""),
]
