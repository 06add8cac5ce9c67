// The browser half of the WebGL2 painter (passed to emcc with --js-library): the GL context and its
// one shader, textures, SVG and bitmap pictures decoded by the browser and rasterised at the size
// they are drawn, and labels set with canvas text in the game's web fonts. The C++ half is
// app/web/webgl_painter.cpp; the calls between them are declared in app/web/web_paint_calls.h.

mergeInto(LibraryManager.library, {
  $TalismanPaint__deps: ['$FS'],
  $TalismanPaint: {
    gl: null,
    canvas: null,
    program: null,
    vertexBuffer: null,
    indexBuffer: null,
    sizeUniform: null,
    textures: [null],  // by number; 0 is none
    freeNumbers: [],
    white: 0,
    assetDir: '',
    assetUrl: '',
    pictures: null,  // a Map: file -> {state: 'loading' | 'ready' | 'failed', image, error}
    fontsPending: 0,
    raster: null,  // the 2D canvas pictures and labels are drawn on before upload

    compile: function (gl, type, source) {
      var shader = gl.createShader(type);
      gl.shaderSource(shader, source);
      gl.compileShader(shader);
      if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
      return shader;
    },

    // Corners in output pixels (y down), a colour of four bytes and texture coordinates: 20 bytes.
    vertexShader: '#version 300 es\n' +
      'uniform vec2 size;\n' +
      'in vec2 position; in vec4 color; in vec2 uv;\n' +
      'out vec4 vColor; out vec2 vUv;\n' +
      'void main() {\n' +
      '  vColor = color; vUv = uv;\n' +
      '  gl_Position = vec4(position.x / size.x * 2.0 - 1.0, 1.0 - position.y / size.y * 2.0, 0.0, 1.0);\n' +
      '}\n',
    fragmentShader: '#version 300 es\n' +
      'precision mediump float;\n' +
      'uniform sampler2D picture;\n' +
      'in vec4 vColor; in vec2 vUv;\n' +
      'out vec4 outColor;\n' +
      'void main() { outColor = texture(picture, vUv) * vColor; }\n',

    // Makes a texture of RGBA pixels, not premultiplied, smoothed when scaled as on the desktop.
    addTexture: function (width, height, pixels) {
      var gl = TalismanPaint.gl;
      var texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      var number = TalismanPaint.freeNumbers.length ? TalismanPaint.freeNumbers.pop() : TalismanPaint.textures.length;
      TalismanPaint.textures[number] = texture;
      return number;
    },

    // A 2D canvas of at least WIDTH x HEIGHT, cleared, for drawing a picture or a label before upload.
    rasterCanvas: function (width, height) {
      if (!TalismanPaint.raster) {
        var canvas = document.createElement('canvas');
        TalismanPaint.raster = canvas.getContext('2d', {willReadFrequently: true});
      }
      var ctx = TalismanPaint.raster;
      if (ctx.canvas.width < width || ctx.canvas.height < height) {
        ctx.canvas.width = Math.max(ctx.canvas.width, width);
        ctx.canvas.height = Math.max(ctx.canvas.height, height);
      }
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.clearRect(0, 0, width, height);
      return ctx;
    },

    // Where FILE, a path in the program's file system, is fetched from: under the served asset folder
    // when it is in the asset folder, else its bytes come from the program's file system.
    urlOf: function (file) {
      var dir = TalismanPaint.assetDir;
      if (TalismanPaint.assetUrl && dir && file.startsWith(dir + '/')) {
        var rest = file.substring(dir.length + 1).split('/').map(encodeURIComponent).join('/');
        return TalismanPaint.assetUrl + '/' + rest;
      }
      return null;
    },

    typeOf: function (file) {
      var lower = file.toLowerCase();
      if (lower.endsWith('.svg')) return 'image/svg+xml';
      if (lower.endsWith('.png')) return 'image/png';
      if (lower.endsWith('.jpg') || lower.endsWith('.jpeg')) return 'image/jpeg';
      return 'application/octet-stream';
    },

    // Starts decoding FILE once; its entry says when it is ready.
    load: function (file) {
      var known = TalismanPaint.pictures.get(file);
      if (known) return known;
      var entry = {state: 'loading', image: null, error: ''};
      TalismanPaint.pictures.set(file, entry);
      var url = TalismanPaint.urlOf(file);
      var bytes = url
        ? fetch(url).then(function (response) {
            if (!response.ok) throw new Error('cannot fetch ' + url + ' (HTTP ' + response.status + ')');
            return response.arrayBuffer();
          })
        : Promise.resolve().then(function () { return FS.readFile(file); });
      bytes.then(function (data) {
        var blob = new Blob([data], {type: TalismanPaint.typeOf(file)});
        var image = new Image();
        var objectUrl = URL.createObjectURL(blob);
        image.src = objectUrl;
        return image.decode().then(function () {
          URL.revokeObjectURL(objectUrl);
          if (!(image.naturalWidth > 0 && image.naturalHeight > 0)) throw new Error('the picture has no size');
          entry.image = image;
          entry.state = 'ready';
        }, function () {
          URL.revokeObjectURL(objectUrl);
          throw new Error('the browser cannot decode it');
        });
      }).catch(function (e) {
        entry.state = 'failed';
        entry.error = (e && e.message) || String(e);
      });
      return entry;
    },

    // True when every pixel is opaque; the outermost ring, where shapes' edges are smoothed, may be
    // half transparent (as the desktop's rasteriser says).
    isOpaque: function (data, width, height) {
      for (var y = 0; y < height; ++y) {
        var edgeRow = y == 0 || y == height - 1;
        for (var x = 0; x < width; ++x) {
          var alpha = data[(y * width + x) * 4 + 3];
          var edge = edgeRow || x == 0 || x == width - 1;
          if (alpha < (edge ? 128 : 255)) return false;
        }
      }
      return true;
    },

    fontFamily: '"Talisman Sans", sans-serif',

    // Splits TEXT into lines: at line breaks, and between words where a line grows past WRAP pixels
    // (0: line breaks only). A word longer than the line is broken between characters.
    wrapLines: function (ctx, text, wrap) {
      var lines = [];
      text.split('\n').forEach(function (paragraph) {
        if (wrap <= 0) {
          lines.push(paragraph);
          return;
        }
        var line = '';
        paragraph.split(' ').forEach(function (word, i) {
          var candidate = i == 0 ? word : line + ' ' + word;
          if (i == 0 || ctx.measureText(candidate).width <= wrap) {
            line = candidate;
          } else {
            lines.push(line);
            line = word;
          }
          while (line.length > 1 && ctx.measureText(line).width > wrap) {
            var cut = line.length - 1;
            while (cut > 1 && ctx.measureText(line.substring(0, cut)).width > wrap) --cut;
            lines.push(line.substring(0, cut));
            line = line.substring(cut);
          }
        });
        lines.push(line);
      });
      return lines;
    },
  },

  talisman_paint_open__deps: ['$TalismanPaint'],
  talisman_paint_open: function (selector, assetDir, assetUrl, fontUrl) {
    var P = TalismanPaint;
    var canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas) return 0;
    var gl = canvas.getContext('webgl2', {alpha: false, antialias: false, depth: false, stencil: false,
                                          premultipliedAlpha: false, preserveDrawingBuffer: false});
    if (!gl) return 0;
    P.gl = gl;
    P.canvas = canvas;
    P.pictures = new Map();
    P.assetDir = UTF8ToString(assetDir).replace(/\/+$/, '');
    P.assetUrl = UTF8ToString(assetUrl).replace(/\/+$/, '');
    var program = gl.createProgram();
    gl.attachShader(program, P.compile(gl, gl.VERTEX_SHADER, P.vertexShader));
    gl.attachShader(program, P.compile(gl, gl.FRAGMENT_SHADER, P.fragmentShader));
    gl.bindAttribLocation(program, 0, 'position');
    gl.bindAttribLocation(program, 1, 'color');
    gl.bindAttribLocation(program, 2, 'uv');
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) return 0;
    P.program = program;
    P.sizeUniform = gl.getUniformLocation(program, 'size');
    gl.useProgram(program);
    gl.uniform1i(gl.getUniformLocation(program, 'picture'), 0);
    P.vertexBuffer = gl.createBuffer();
    P.indexBuffer = gl.createBuffer();
    var vao = gl.createVertexArray();
    gl.bindVertexArray(vao);
    gl.bindBuffer(gl.ARRAY_BUFFER, P.vertexBuffer);
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, P.indexBuffer);
    gl.enableVertexAttribArray(0);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 20, 0);
    gl.enableVertexAttribArray(1);
    gl.vertexAttribPointer(1, 4, gl.UNSIGNED_BYTE, true, 20, 8);
    gl.enableVertexAttribArray(2);
    gl.vertexAttribPointer(2, 2, gl.FLOAT, false, 20, 12);
    // The desktop's blending: colour by source alpha, alpha added over.
    gl.enable(gl.BLEND);
    gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    gl.disable(gl.DEPTH_TEST);
    gl.disable(gl.CULL_FACE);
    P.white = P.addTexture(1, 1, new Uint8Array([255, 255, 255, 255]));

    // The desktop's DejaVu Sans, regular and bold, as web fonts; labels wait until both are in.
    var base = UTF8ToString(fontUrl).replace(/\/+$/, '');
    [['DejaVuSans.woff2', 'normal'], ['DejaVuSans-Bold.woff2', 'bold']].forEach(function (font) {
      var face = new FontFace('Talisman Sans', 'url("' + base + '/' + font[0] + '")', {weight: font[1]});
      ++P.fontsPending;
      face.load().then(function () { document.fonts.add(face); }, function (e) {
        console.error('talisman: cannot load the font ' + font[0] + ': ' + ((e && e.message) || e));
      }).finally(function () { --P.fontsPending; });
    });
    return 1;
  },

  talisman_paint_output_size__deps: ['$TalismanPaint'],
  talisman_paint_output_size: function (size) {
    var canvas = TalismanPaint.canvas;
    HEAP32[size >> 2] = canvas ? canvas.width : 0;
    HEAP32[(size >> 2) + 1] = canvas ? canvas.height : 0;
  },

  // Clears to black and draws the frame: VERTICES (20 bytes each), INDICES counted from the frame's
  // first vertex, and RUNS of (texture, first index, index count), each one draw call; inside CLIP.
  talisman_paint_frame__deps: ['$TalismanPaint'],
  talisman_paint_frame: function (vertices, vertexCount, indices, indexCount, runs, runCount, x, y, w, h) {
    var P = TalismanPaint, gl = P.gl;
    if (!gl) return;
    var width = P.canvas.width, height = P.canvas.height;
    gl.viewport(0, 0, width, height);
    gl.disable(gl.SCISSOR_TEST);
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    if (runCount == 0) return;
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(x, height - y - h, Math.max(0, w), Math.max(0, h));  // GL counts rows from the bottom
    gl.useProgram(P.program);
    gl.uniform2f(P.sizeUniform, width, height);
    gl.bindBuffer(gl.ARRAY_BUFFER, P.vertexBuffer);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPU8.subarray(vertices, vertices + vertexCount * 20), gl.STREAM_DRAW);
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, P.indexBuffer);
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, HEAPU32.subarray(indices >> 2, (indices >> 2) + indexCount), gl.STREAM_DRAW);
    gl.activeTexture(gl.TEXTURE0);
    for (var i = 0; i < runCount; ++i) {
      var run = (runs >> 2) + 3 * i;
      var texture = P.textures[HEAP32[run] || P.white] || P.textures[P.white];
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.drawElements(gl.TRIANGLES, HEAP32[run + 2], gl.UNSIGNED_INT, HEAP32[run + 1] * 4);
    }
  },

  talisman_paint_release__deps: ['$TalismanPaint'],
  talisman_paint_release: function (number) {
    var P = TalismanPaint;
    if (number <= 0 || number == P.white || !P.textures[number]) return;
    P.gl.deleteTexture(P.textures[number]);
    P.textures[number] = null;
    P.freeNumbers.push(number);
  },

  talisman_picture_preload__deps: ['$TalismanPaint'],
  talisman_picture_preload: function (file) { TalismanPaint.load(UTF8ToString(file)); },

  // Makes FILE's texture fitted inside WIDTH x HEIGHT keeping its shape (0 for a side: from the other
  // one; both 0: its own size). Returns 0 with (texture, width, height, opaque) in OUT, 1 while it
  // is decoding, 2 when it cannot be had (the reason in ERROR, ERROR_SIZE bytes).
  talisman_picture_make__deps: ['$TalismanPaint'],
  talisman_picture_make: function (file, width, height, out, error, errorSize) {
    var P = TalismanPaint;
    var entry = P.load(UTF8ToString(file));
    if (entry.state == 'loading') return 1;
    if (entry.state == 'failed') {
      stringToUTF8(entry.error, error, errorSize);
      return 2;
    }
    var image = entry.image, nw = image.naturalWidth, nh = image.naturalHeight;
    var scale = width > 0 && height > 0 ? Math.min(width / nw, height / nh)
              : width > 0 ? width / nw : height > 0 ? height / nh : 1;
    var w = Math.max(1, Math.round(nw * scale)), h = Math.max(1, Math.round(nh * scale));
    var ctx = P.rasterCanvas(w, h);
    ctx.drawImage(image, 0, 0, w, h);
    var pixels = ctx.getImageData(0, 0, w, h);
    HEAP32[out >> 2] = P.addTexture(w, h, pixels.data);
    HEAP32[(out >> 2) + 1] = w;
    HEAP32[(out >> 2) + 2] = h;
    HEAP32[(out >> 2) + 3] = P.isOpaque(pixels.data, w, h) ? 1 : 0;
    return 0;
  },

  // Sets TEXT white on transparent at PIXEL_SIZE, wrapped at WRAP pixels (0: at line breaks only),
  // lines aligned by ALIGN (0 left, 1 centre, 2 right). Returns 0 with (texture, width, height) in
  // OUT (texture 0: nothing to show), 1 while the fonts are loading.
  talisman_label_make__deps: ['$TalismanPaint'],
  talisman_label_make: function (text, pixelSize, wrap, align, bold, out) {
    var P = TalismanPaint;
    HEAP32[out >> 2] = 0;
    HEAP32[(out >> 2) + 1] = 0;
    HEAP32[(out >> 2) + 2] = 0;
    if (P.fontsPending > 0) return 1;
    var ctx = P.rasterCanvas(1, 1);
    var font = (bold ? 'bold ' : '') + pixelSize + 'px ' + P.fontFamily;
    ctx.font = font;
    var lines = P.wrapLines(ctx, UTF8ToString(text), wrap);
    var metrics = ctx.measureText('Hg');
    var ascent = Math.ceil(metrics.fontBoundingBoxAscent || pixelSize * 0.93);
    var descent = Math.ceil(metrics.fontBoundingBoxDescent || pixelSize * 0.24);
    var lineSkip = ascent + descent;
    var widths = lines.map(function (line) { return ctx.measureText(line).width; });
    var w = Math.ceil(Math.max.apply(null, widths)), h = lineSkip * lines.length;
    if (w <= 0 || h <= 0) return 0;
    ctx = P.rasterCanvas(w, h);
    ctx.font = font;
    ctx.fillStyle = '#ffffff';
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    lines.forEach(function (line, i) {
      var x = align == 0 ? 0 : align == 2 ? w - widths[i] : (w - widths[i]) / 2;
      ctx.fillText(line, Math.round(x), ascent + i * lineSkip);
    });
    HEAP32[out >> 2] = P.addTexture(w, h, ctx.getImageData(0, 0, w, h).data);
    HEAP32[(out >> 2) + 1] = w;
    HEAP32[(out >> 2) + 2] = h;
    return 0;
  },
});
