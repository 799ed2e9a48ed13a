// Lays out the highlighter the client runs (src/ui/controls/markdown/code_highlighter.cpp):
//   node gen_highlight_runtime.mjs <highlight.js package dir> <output dir>
// writes <output>/core.js and <output>/languages/<name>.js (the package's CommonJS modules) for
// every language the package registers, and <output>/languages.json:
//   {"languages": {"<name>": {"aliases": [...], "requires": [...] | "*"}},
//    "unicodeClasses": {"<property>": "<character class ranges>"}}
// "requires" lists the languages the grammar hands parts of its text to (needed before it
// highlights), "*" when it lets the highlighter choose among all of them. "unicodeClasses" spells
// out every Unicode property escape (\p{L}, \p{XID_Start}…) the grammars use as ranges of the
// Basic Multilingual Plane ("\u0041-\u005a…"): the client's script engine has no property
// escapes, and its unicode mode (flag "u") finds a match only where the search starts, so the
// client drops that flag, and with it the planes above the first.
//
// The modules are adapted to that engine (checked, so that a new version is looked at): the object
// literal of the core's modes drops "__proto__: null" (the engine would take it for a property
// named "__proto__"); the top-level declarations of the core's _highlight move to its first line
// (its inner functions use them before their declaration, which the engine's compiler warns
// about); and where a module reads the text of a regular expression, the engine's doubled
// backslash before a slash is undone.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const [packageDir, outDir] = process.argv.slice(2);
if (!packageDir || !outDir) {
  console.error('usage: gen_highlight_runtime.mjs <highlight.js package dir> <output dir>');
  process.exit(2);
}
const require = createRequire(import.meta.url);
const lib = path.resolve(packageDir, 'lib');
const hljs = require(path.join(lib, 'core.js'));

const index = fs.readFileSync(path.join(lib, 'index.js'), 'utf8');
const names = [...index.matchAll(/registerLanguage\('([^']+)', require\('\.\/languages\/([^']+)'\)\)/g)].map((m) => {
  if (m[1] !== m[2]) throw new Error(`language ${m[1]} lives in ${m[2]}`);
  return m[1];
});

// The languages a grammar's modes hand text to ("subLanguage"); an empty list means any.
function subLanguages(definition) {
  const seen = new Set();
  const found = new Set();
  let any = false;
  const walk = (node) => {
    if (!node || typeof node !== 'object' || seen.has(node)) return;
    seen.add(node);
    if (node.subLanguage !== undefined) {
      const list = Array.isArray(node.subLanguage) ? node.subLanguage : [node.subLanguage];
      if (list.length === 0) any = true;
      for (const name of list) found.add(name);
    }
    for (const value of Object.values(node)) walk(value);
  };
  walk(definition);
  return any ? '*' : [...found];
}

function adaptedCore(source) {
  const proto = '\n  __proto__: null,\n';
  if (!source.includes(proto)) throw new Error('core.js: the modes literal changed');
  source = source.replace(proto, '\n');
  const head = '\n  function _highlight(languageName, codeToHighlight, ignoreIllegals, continuation) {\n';
  const start = source.indexOf(head);
  const end = source.indexOf('\n  }\n', start);
  if (start < 0 || end < 0) throw new Error('core.js: _highlight not found');
  // Its top-level declarations move to its first line: "let x = v;" becomes "x = v;".
  const names = [];
  const body = source.slice(start + head.length, end).replace(/^    (?:let|const) (\w+) =/gm, (_, name) => {
    names.push(name);
    return `    ${name} =`;
  });
  if (!names.length || /^    (let|const) /m.test(body)) throw new Error('core.js: _highlight declarations changed');
  return sourceOfRegExpFixed(source.slice(0, start) + head + `    var ${names.join(', ')};\n` + body + source.slice(end), 'core.js');
}

// Where a module takes the text of a regular expression: the engine writes "\\/" there for an
// escaped slash ("\/"), which matches a backslash and a slash; one backslash before each slash
// goes again (a text the engine got right stays equivalent).
function sourceOfRegExpFixed(source, file) {
  const read = 'return re.source;';
  if (file === 'core.js' && !source.includes(read)) throw new Error('core.js: source() changed');
  return source.replaceAll(read, "return re.source.replace(/\\\\\\//g, '/');");
}

// The ranges of a Unicode property within the Basic Multilingual Plane, as the inside of a
// character class ("\\u0041-\\u005a…").
function rangesOf(property) {
  const re = new RegExp(`^\\p{${property}}$`, 'u');
  const hex = (cp) => '\\u' + cp.toString(16).padStart(4, '0');
  let out = '';
  for (let cp = 0, first = -1; cp <= 0x10000; ++cp) {
    const inside = cp < 0x10000 && !(cp >= 0xd800 && cp <= 0xdfff) && re.test(String.fromCodePoint(cp));
    if (inside && first < 0) first = cp;
    if (!inside && first >= 0) {
      out += first === cp - 1 ? hex(first) : `${hex(first)}-${hex(cp - 1)}`;
      first = -1;
    }
  }
  return out;
}

fs.mkdirSync(path.join(outDir, 'languages'), { recursive: true });
fs.writeFileSync(path.join(outDir, 'core.js'), adaptedCore(fs.readFileSync(path.join(lib, 'core.js'), 'utf8')));
const languages = {};
const properties = new Set();
for (const name of names) {
  const file = path.join(lib, 'languages', name + '.js');
  const definition = require(file)(hljs);
  languages[name] = { aliases: definition.aliases || [], requires: subLanguages(definition) };
  const source = fs.readFileSync(file, 'utf8');
  for (const m of source.matchAll(/\\[pP]\{([\w=]+)\}/g)) properties.add(m[1]);
  fs.writeFileSync(path.join(outDir, 'languages', name + '.js'), sourceOfRegExpFixed(source, name));
}
const unicodeClasses = {};
for (const property of [...properties].sort()) unicodeClasses[property] = rangesOf(property);
fs.writeFileSync(path.join(outDir, 'languages.json'), JSON.stringify({ languages, unicodeClasses }, null, 1) + '\n');
