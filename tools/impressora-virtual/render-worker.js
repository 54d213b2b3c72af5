// One long-running renderer for the virtual label printer. Requests arrive on standard input, one JSON
// object per line: {"id": 1, "input": "/jobs/job-000001.prn", "output": "/jobs/job-000001",
// "widthMm": 101.6, "heightMm": 152.4, "dpmm": 8}. Each answer is one JSON line:
// {"id": 1, "files": ["/jobs/job-000001.png", ...]} or {"id": 1, "error": "..."}.
"use strict";
const fs = require("fs");
const readline = require("readline");

let api = null;
try {
    api = require("zpl-renderer-js").getApi();
} catch (e) {
    process.stdout.write(JSON.stringify({ fatal: String(e && e.message ? e.message : e) }) + "\n");
    process.exit(2);
}

// Requests are rendered one after the other, in the order they came.
let chain = api.then(() => process.stdout.write(JSON.stringify({ ready: true }) + "\n"));

async function render(request) {
    const zpl = fs.readFileSync(request.input, "utf8");
    const renderer = await api;
    const labels = await renderer.zplToBase64MultipleAsync(zpl, request.widthMm, request.heightMm, request.dpmm);
    const files = labels.map((png, i) => {
        const name = i === 0 ? `${request.output}.png` : `${request.output}-${i + 1}.png`;
        fs.writeFileSync(name, Buffer.from(png, "base64"));
        return name;
    });
    return { id: request.id, files };
}

readline.createInterface({ input: process.stdin }).on("line", (line) => {
    if (!line.trim()) return;
    let request;
    try {
        request = JSON.parse(line);
    } catch (e) {
        process.stdout.write(JSON.stringify({ error: "bad request: " + e.message }) + "\n");
        return;
    }
    chain = chain
        .then(() => render(request))
        .catch((e) => ({ id: request.id, error: String(e && e.message ? e.message : e) }))
        .then((answer) => process.stdout.write(JSON.stringify(answer) + "\n"));
}).on("close", () => chain.then(() => process.exit(0)));
