// Reads the PNG screenshots Chromium writes (8-bit RGB or RGBA, not interlaced) into pixels,
// so the tests can look at what the player sees.
import { inflateSync } from 'node:zlib';

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

export function decodePng(buffer) {
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('ascii', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || (body[9] !== 2 && body[9] !== 6)) {
        throw new Error('PNG: only 8-bit RGB or RGBA without interlace');
      }
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 4);
  const previous = Buffer.alloc(stride);
  const row = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? row[i - channels] : 0;
      const up = previous[i];
      const corner = i >= channels ? previous[i - channels] : 0;
      const add = [0, left, up, (left + up) >> 1, paeth(left, up, corner)][filter];
      row[i] = (line[i] + add) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      for (let c = 0; c < 4; ++c) {
        pixels[(y * width + x) * 4 + c] = c < channels ? row[x * channels + c] : 255;
      }
    }
    row.copy(previous);
  }
  return { width, height, pixels };
}

// Mean colour and how many pixels are bright or strongly coloured, inside a rectangle of
// device pixels.
export function regionStats(image, { x, y, width, height }) {
  const x0 = Math.max(0, Math.floor(x));
  const y0 = Math.max(0, Math.floor(y));
  const x1 = Math.min(image.width, Math.ceil(x + width));
  const y1 = Math.min(image.height, Math.ceil(y + height));
  let count = 0;
  let bright = 0;
  let coloured = 0;
  const sum = [0, 0, 0];
  for (let py = y0; py < y1; ++py) {
    for (let px = x0; px < x1; ++px) {
      const i = (py * image.width + px) * 4;
      const [r, g, b] = [image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]];
      sum[0] += r;
      sum[1] += g;
      sum[2] += b;
      if (Math.min(r, g, b) > 200) ++bright;
      if (Math.max(r, g, b) - Math.min(r, g, b) > 80 && Math.max(r, g, b) > 120) ++coloured;
      ++count;
    }
  }
  const n = Math.max(1, count);
  return { mean: sum.map((s) => s / n), bright: bright / n, coloured: coloured / n, count };
}

// The bounding box, in device pixels, of the light grey pixels inside a rectangle: the minimap's
// outline of the view is the only thing drawn in that colour there.
export function greyBox(image, { x, y, width, height }) {
  let box = null;
  for (let py = Math.max(0, Math.floor(y)); py < Math.min(image.height, y + height); ++py) {
    for (let px = Math.max(0, Math.floor(x)); px < Math.min(image.width, x + width); ++px) {
      const i = (py * image.width + px) * 4;
      const [r, g, b] = [image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]];
      if (Math.max(r, g, b) - Math.min(r, g, b) > 16 || r < 100 || r > 215) continue;
      box = box ? { x0: Math.min(box.x0, px), y0: Math.min(box.y0, py), x1: Math.max(box.x1, px), y1: Math.max(box.y1, py) }
        : { x0: px, y0: py, x1: px, y1: py };
    }
  }
  return box && { width: box.x1 - box.x0 + 1, height: box.y1 - box.y0 + 1 };
}
