// Writes reference Material 3 tonal-spot colour schemes (contrast 0, 2021 colour definitions),
// light and dark, for a spread of seed colours, computed by the npm package
// @material/material-color-utilities. The colour-scheme tests compare ours with it role by role.
//
//     node gen_tonal_spot_schemes.mjs NODE_MODULES_DIR OUTPUT.json
//
// Output: {"generator", "schemes": [{"seed": "#RRGGBB", "variant": "tonal_spot", "isDark",
// "contrastLevel", "specVersion", "roles": {"<role name>": "#RRGGBB", ...}}, ...]}, the roles
// named as the library names them.
import fs from 'node:fs';
import {register} from 'node:module';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

// Seeds across the hue circle, near-greys, black, white and the very dark and very light.
const SEEDS = [
  '#6750A4', '#000000', '#FFFFFF', '#808080', '#FF0000', '#00FF00', '#0000FF', '#FFEB3B',
  '#00BCD4', '#E91E63', '#795548', '#4285F4', '#123456', '#FEDCBA', '#B00020', '#2E7D32',
];

// Roles the library's full colour list leaves out but a scheme of ours also fills.
const EXTRA_ROLES = [
  'surfaceVariant', 'surfaceTint', 'shadow', 'scrim', 'primaryPaletteKeyColor', 'secondaryPaletteKeyColor',
  'tertiaryPaletteKeyColor', 'neutralPaletteKeyColor', 'neutralVariantPaletteKeyColor',
];

// Some of the package's modules import their neighbours without the ".js" extension, which
// node's module loader does not guess; retry such imports with it.
const RESOLVE_WITH_JS_EXTENSION = `
export async function resolve(specifier, context, next) {
  try {
    return await next(specifier, context);
  } catch (error) {
    if (error.code !== 'ERR_MODULE_NOT_FOUND' || !specifier.startsWith('.') || specifier.endsWith('.js')) throw error;
    return next(specifier + '.js', context);
  }
}`;

const [modulesDir, output] = process.argv.slice(2);
if (!modulesDir || !output) {
  console.error('usage: gen_tonal_spot_schemes.mjs NODE_MODULES_DIR OUTPUT.json');
  process.exit(1);
}
const packageDir = path.resolve(modulesDir, '@material/material-color-utilities');
const {version} = JSON.parse(fs.readFileSync(path.join(packageDir, 'package.json'), 'utf8'));
register('data:text/javascript,' + encodeURIComponent(RESOLVE_WITH_JS_EXTENSION));
const {Hct, SchemeTonalSpot, MaterialDynamicColors, argbFromHex, hexFromArgb} =
    await import(pathToFileURL(path.join(packageDir, 'index.js')).href);

const colors = new MaterialDynamicColors();
const roleColors = [...colors.allColors, ...EXTRA_ROLES.map((name) => colors[name]())];

function scheme(seed, isDark) {
  const s = new SchemeTonalSpot(Hct.fromInt(argbFromHex(seed)), isDark, 0, '2021');
  const roles = {};
  for (const color of roleColors) roles[color.name] = hexFromArgb(color.getArgb(s)).toUpperCase();
  return {seed, variant: 'tonal_spot', isDark, contrastLevel: 0, specVersion: '2021', roles};
}

const schemes = SEEDS.flatMap((seed) => [scheme(seed, false), scheme(seed, true)]);
fs.mkdirSync(path.dirname(path.resolve(output)), {recursive: true});
const file = {generator: `@material/material-color-utilities@${version}`, schemes};
fs.writeFileSync(output, JSON.stringify(file, null, 1) + '\n');
