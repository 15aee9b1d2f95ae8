// Runs the glTF validator over every .glb in the bundles of a build's streaming folder, prints each error with its
// file, and exits with 1 if there was any. The bundles are zip files: read here through their central directory.
//   node tests/models/validate_models.mjs build/streaming
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { inflateRawSync } from 'node:zlib';
import validator from 'gltf-validator';

const kEndOfDirectory = 0x06054b50;
const kDirectoryEntry = 0x02014b50;
const kStored = 0;
const kDeflated = 8;
const kErrorSeverity = 0;

// Yields [name, bytes] for each file of a zip archive.
function* zipEntries(archive) {
  const end = archive.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  if (end < 0 || archive.readUInt32LE(end) !== kEndOfDirectory) throw new Error('not a zip file');
  const count = archive.readUInt16LE(end + 10);
  let entry = archive.readUInt32LE(end + 16);
  for (let i = 0; i < count; ++i) {
    if (archive.readUInt32LE(entry) !== kDirectoryEntry) throw new Error('a damaged zip directory');
    const method = archive.readUInt16LE(entry + 10);
    const packedSize = archive.readUInt32LE(entry + 20);
    const nameLength = archive.readUInt16LE(entry + 28);
    const extraLength = archive.readUInt16LE(entry + 30);
    const commentLength = archive.readUInt16LE(entry + 32);
    const local = archive.readUInt32LE(entry + 42);
    const name = archive.toString('utf8', entry + 46, entry + 46 + nameLength);
    const start = local + 30 + archive.readUInt16LE(local + 26) + archive.readUInt16LE(local + 28);
    const packed = archive.subarray(start, start + packedSize);
    if (method !== kStored && method !== kDeflated) throw new Error(`${name} is packed in an unknown way`);
    yield [name, method === kDeflated ? inflateRawSync(packed) : packed];
    entry += 46 + nameLength + extraLength + commentLength;
  }
}

async function errorsOf(uri, bytes) {
  const report = await validator.validateBytes(new Uint8Array(bytes), { uri, maxIssues: 0 });
  return report.issues.messages
    .filter((issue) => issue.severity === kErrorSeverity)
    .map((issue) => `${uri}: ${issue.code} ${issue.pointer ?? ''}: ${issue.message}`);
}

const folder = process.argv[2];
if (!folder) {
  console.error('usage: validate_models.mjs STREAMING_FOLDER');
  process.exit(2);
}
let models = 0;
const errors = [];
const bundles = readdirSync(folder, { withFileTypes: true }).filter((entry) => entry.isFile());
for (const bundle of bundles.map((entry) => entry.name).sort()) {
  for (const [name, bytes] of zipEntries(readFileSync(join(folder, bundle)))) {
    if (!name.endsWith('.glb')) continue;
    ++models;
    errors.push(...(await errorsOf(`${bundle}/${name}`, bytes)));
  }
}
for (const error of errors) console.log(error);
console.log(`${models} models, ${errors.length} errors`);
process.exit(models > 0 && errors.length === 0 ? 0 : 1);
