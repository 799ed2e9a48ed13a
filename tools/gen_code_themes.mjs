// Writes the code colour theme table (src/core/highlight/code_theme.cpp reads it) from the
// highlighter's theme style sheets.
//   node gen_code_themes.mjs <styles dir> <output .cpp>
// Every <styles>/<name>.css is the theme "<name>"; every <styles>/base16/<name>.css is
// "base16/<name>", and also "<name>" when no top-level sheet has that name.
// Class names: ".hljs" is "root"; ".hljs-keyword" is "keyword"; a compound ".hljs-title.class_" is
// "title.class_"; a descendant ".hljs-meta .hljs-keyword" (or a child, ">") is "meta keyword".
// Selectors that depend on anything else (a language, an element, a pseudo-class) are left out.
import fs from 'node:fs';
import path from 'node:path';

const [stylesDir, output] = process.argv.slice(2);
if (!stylesDir || !output) {
  console.error('usage: gen_code_themes.mjs <styles dir> <output .cpp>');
  process.exit(2);
}

// The colour names the sheets use, and the other CSS basic colours.
const NAMED = {
  black: 0x000000, white: 0xffffff, navy: 0x000080, gold: 0xffd700, red: 0xff0000, green: 0x008000,
  blue: 0x0000ff, gray: 0x808080, grey: 0x808080, silver: 0xc0c0c0, maroon: 0x800000, purple: 0x800080,
  fuchsia: 0xff00ff, lime: 0x00ff00, olive: 0x808000, yellow: 0xffff00, teal: 0x008080, aqua: 0x00ffff,
  orange: 0xffa500,
};

// 0xAARRGGBB of a CSS colour token, or null.
function parseColor(token, vars) {
  token = token.trim();
  const v = /^var\(\s*(--[\w-]+)\s*\)$/.exec(token);
  if (v) return vars[v[1]] !== undefined ? parseColor(vars[v[1]], {}) : null;
  let m = /^#([0-9a-f]{3,8})$/i.exec(token);
  if (m) {
    let h = m[1];
    if (h.length === 3 || h.length === 4) h = [...h].map((c) => c + c).join('');
    if (h.length === 6) return (0xff000000 | parseInt(h, 16)) >>> 0;
    if (h.length === 8) return ((parseInt(h.slice(6), 16) << 24) | parseInt(h.slice(0, 6), 16)) >>> 0;
    return null;
  }
  m = /^rgba?\(([^)]*)\)$/i.exec(token);
  if (m) {
    const parts = m[1].split(/[\s,/]+/).filter(Boolean);
    const channel = (p) => (p.endsWith('%') ? Math.round(parseFloat(p) * 2.55) : Math.round(parseFloat(p)));
    const [r, g, b] = parts.slice(0, 3).map(channel);
    let a = 255;
    if (parts[3] !== undefined) a = Math.round((parts[3].endsWith('%') ? parseFloat(parts[3]) / 100 : parseFloat(parts[3])) * 255);
    return ((a << 24) | (r << 16) | (g << 8) | b) >>> 0;
  }
  const name = token.toLowerCase();
  if (name in NAMED) return (0xff000000 | NAMED[name]) >>> 0;
  return null;
}

// The first colour among the words of a "background" shorthand.
function backgroundColor(value, vars) {
  const tokens = value.match(/(rgba?\([^)]*\)|var\([^)]*\)|url\([^)]*\)|[^\s]+)/g) || [];
  for (const t of tokens) {
    const c = parseColor(t, vars);
    if (c !== null) return c;
  }
  return null;
}

// The table key of one selector, or null when the selector is not about classes alone.
function keyOf(selector) {
  const compounds = selector.trim().replace(/\s*>\s*/g, ' ').split(/\s+/);
  const names = [];
  for (const compound of compounds) {
    if (!/^(\.[\w-]+)+$/.test(compound)) return null;
    const classes = compound.slice(1).split('.');
    if (classes[0] === 'hljs' && classes.length === 1) {
      names.push('root');
      continue;
    }
    if (!classes[0].startsWith('hljs-') || classes.slice(1).some((c) => c.startsWith('hljs'))) return null;
    names.push([classes[0].slice(5), ...classes.slice(1)].join('.'));
  }
  // ".hljs .hljs-keyword" is ".hljs-keyword": every token lies inside the block.
  while (names.length > 1 && names[0] === 'root') names.shift();
  if (names.length > 1 && names.includes('root')) return null;
  return names.join(' ');
}

function parseSheet(css) {
  css = css.replace(/\/\*[\s\S]*?\*\//g, '');
  // Rules inside @media and similar blocks apply to special displays only.
  let flat = '';
  for (let i = 0, depth = 0, skipDepth = -1; i < css.length; ++i) {
    const c = css[i];
    if (c === '@' && depth === 0) {
      const open = css.indexOf('{', i);
      skipDepth = 0;
      depth = 1;
      i = open;
      continue;
    }
    if (skipDepth >= 0) {
      if (c === '{') ++depth;
      else if (c === '}' && --depth === 0) skipDepth = -1;
      continue;
    }
    flat += c;
  }
  const rules = [];
  for (const m of flat.matchAll(/([^{}]+)\{([^{}]*)\}/g)) {
    const decls = {};
    for (const d of m[2].split(';')) {
      const colon = d.indexOf(':');
      if (colon < 0) continue;
      decls[d.slice(0, colon).trim().toLowerCase()] = d.slice(colon + 1).replace(/!important/, '').trim();
    }
    rules.push({ selectors: m[1].split(',').map((s) => s.trim()), decls });
  }
  const vars = {};
  for (const rule of rules)
    if (rule.selectors.includes(':root'))
      for (const [k, v] of Object.entries(rule.decls)) if (k.startsWith('--')) vars[k] = v;

  const theme = new Map();  // key → {color, background, italic, bold}; later rules override
  for (const rule of rules) {
    const d = rule.decls;
    const style = {};
    if (d.color !== undefined) style.color = parseColor(d.color, vars);
    if (d['background-color'] !== undefined) style.background = parseColor(d['background-color'], vars);
    else if (d.background !== undefined) style.background = backgroundColor(d.background, vars);
    if (d['font-style'] !== undefined) style.italic = d['font-style'] === 'italic';
    if (d['font-weight'] !== undefined)
      style.bold = /^(bold|bolder)$/.test(d['font-weight']) || parseInt(d['font-weight'], 10) >= 600;
    for (const selector of rule.selectors) {
      const key = keyOf(selector);
      if (key === null) continue;
      const entry = theme.get(key) || {};
      for (const [k, v] of Object.entries(style)) if (v !== null && v !== undefined) entry[k] = v;
      theme.set(key, entry);
    }
  }
  for (const [key, entry] of theme)
    if (entry.color === undefined && entry.background === undefined && !entry.italic && !entry.bold) theme.delete(key);
  return theme;
}

const sheets = (dir) =>
  fs.readdirSync(dir).filter((f) => f.endsWith('.css') && !f.endsWith('.min.css')).sort();

const themes = new Map();
for (const file of sheets(stylesDir))
  themes.set(file.slice(0, -4).toLowerCase(), parseSheet(fs.readFileSync(path.join(stylesDir, file), 'utf8')));
const base16Dir = path.join(stylesDir, 'base16');
if (fs.existsSync(base16Dir))
  for (const file of sheets(base16Dir)) {
    const name = file.slice(0, -4).toLowerCase();
    const theme = parseSheet(fs.readFileSync(path.join(base16Dir, file), 'utf8'));
    themes.set('base16/' + name, theme);
    if (!themes.has(name)) themes.set(name, theme);
  }

const hex = (v) => '0x' + (v >>> 0).toString(16).padStart(8, '0');
let out = '// Generated by tools/gen_code_themes.mjs from the highlighter\'s theme style sheets. Do not edit.\n';
out += '#include "core/highlight/code_theme_entries.h"\n\nnamespace dorvo {\n\n';
out += 'const CodeThemeEntry kCodeThemeEntries[] = {\n';
let count = 0;
for (const [name, theme] of [...themes].sort((a, b) => (a[0] < b[0] ? -1 : 1)))
  for (const [key, s] of [...theme].sort((a, b) => (a[0] < b[0] ? -1 : 1))) {
    const flags = (s.color !== undefined ? 1 : 0) | (s.background !== undefined ? 2 : 0) | (s.italic ? 4 : 0) | (s.bold ? 8 : 0);
    out += `    {${JSON.stringify(name)}, ${JSON.stringify(key)}, ${hex(s.color ?? 0)}, ${hex(s.background ?? 0)}, ${flags}},\n`;
    ++count;
  }
out += '};\nconst std::size_t kCodeThemeEntryCount = ' + count + ';\n\n}  // namespace dorvo\n';
fs.mkdirSync(path.dirname(output), { recursive: true });
fs.writeFileSync(output, out);
