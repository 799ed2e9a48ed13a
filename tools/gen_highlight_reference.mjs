// The reference highlighting of the sample sources, by the highlighter itself under node:
//   node gen_highlight_reference.mjs <node_modules> <samples dir> <output .json>
// Every <samples>/<language>.txt is highlighted as <language>; the HTML the highlighter writes is
// read back into runs: {"<language>": [[start, length, "class class…"], …]}, offsets in UTF-16
// units, one run per stretch of text inside the same classes, classes named as the code themes
// name them ("hljs-title class_" → "title.class_"; an embedded language's "language-*" span adds
// no class).
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const [modules, samplesDir, output] = process.argv.slice(2);
if (!modules || !samplesDir || !output) {
  console.error('usage: gen_highlight_reference.mjs <node_modules> <samples dir> <output .json>');
  process.exit(2);
}
const require = createRequire(import.meta.url);
const hljs = require(path.resolve(modules, 'highlight.js'));

const ENTITIES = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&#x27;': "'" };

function runsOfHtml(html) {
  const runs = [];
  const stack = [];  // class name, or null for a span that adds none
  let at = 0;
  const addText = (text) => {
    if (!text.length) return;
    const classes = stack.filter((c) => c !== null).join(' ');
    if (classes) {
      const last = runs[runs.length - 1];
      if (last && last[0] + last[1] === at && last[2] === classes) last[1] += text.length;
      else runs.push([at, text.length, classes]);
    }
    at += text.length;
  };
  for (const token of html.match(/<span class="[^"]*">|<\/span>|[^<]+/g) || []) {
    if (token === '</span>') stack.pop();
    else if (token.startsWith('<span')) {
      const names = /class="([^"]*)"/.exec(token)[1].split(' ');
      if (names[0].startsWith('language-')) stack.push(null);
      else stack.push([names[0].replace(/^hljs-/, ''), ...names.slice(1)].join('.'));
    } else addText(token.replace(/&(amp|lt|gt|quot|#x27);/g, (e) => ENTITIES[e]));
  }
  return runs;
}

const reference = {};
for (const file of fs.readdirSync(samplesDir).filter((f) => f.endsWith('.txt')).sort()) {
  const language = file.slice(0, -4);
  const code = fs.readFileSync(path.join(samplesDir, file), 'utf8').replace(/\n$/, '');
  const result = hljs.highlight(code, { language, ignoreIllegals: true });
  reference[language] = result.errorRaised ? [] : runsOfHtml(result.value);
}
fs.mkdirSync(path.dirname(output), { recursive: true });
fs.writeFileSync(output, JSON.stringify(reference) + '\n');
